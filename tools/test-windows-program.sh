#!/usr/bin/env bash
# Installs the Windows program silently into a fresh wine prefix and drives it
# on an X display as a user would, beside the Linux program driven the same
# way (xdotool, the X clipboard, the local CUPS printer):
#   - the start window comes up; its link "Le sytème solaire" reaches the
#     desktop's opener (a stand-in xdg-open on PATH records the address);
#   - Enter opens the main window; "&Lancer" runs the Earth defaults; the
#     memo, copied to the clipboard, holds the Linux program's text (line
#     ends aside); "Im&primer" prints the map on one page of the default
#     printer (wine's, made from the CUPS default printer);
#   - "Planètes" opens the extract window; Alt+Q ends with exit code 0;
#   - lesson files (*.gravitaria) belong to the program (wine's reg shows the
#     extension, its type's French name, icon and open command), and one
#     opened from the shell starts the program with its path as argument;
#   - the silent uninstall leaves no file, shortcut or registry key of ours,
#     and a second install and uninstall leaves the extension to a program
#     that took it over in between.
# The three windows' pictures (Linux and wine), the start-up time and the
# run's time per sample on both are kept in OUT_DIR (report.txt).
#   bash tools/test-windows-program.sh SETUP_EXE LINUX_BUILD_DIR OUT_DIR
# The display is GRAVITARIA_XVFB_DISPLAY (tools/test-all.sh), else a private
# Xvfb. Printing is checked when GRAVITARIA_PDF_DIR names the PDF printer's
# folder (tools/start-cups.sh), and said to be unchecked otherwise.
set -euo pipefail
SETUP=$(realpath "$1")
LINUX_BUILD=$(realpath "$2")
OUT=$3
ROOT=$(cd "$(dirname "$0")/.." && pwd)
WINE=$(command -v wine64 || echo /usr/lib/wine/wine64)
WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
GRAB="$LINUX_BUILD/tests/app/x11_window_grab"
LINUX_PROGRAM="$LINUX_BUILD/app/gravitaria"
for f in "$SETUP" "$GRAB" "$LINUX_PROGRAM"; do [ -x "$f" ] || [ -f "$f" ] || { echo "missing: $f" >&2; exit 1; }; done
for tool in xdotool xclip Xvfb pdfinfo; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (bash tools/install-deps.sh)" >&2; exit 1; }
done

rm -rf "$OUT" && mkdir -p "$OUT/bin"
OUT=$(realpath "$OUT")
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }
note() { echo "$*" | tee -a "$OUT/report.txt"; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

XVFB_PID=""
PROGRAM_PID=""
cleanup() {
  [ -n "$PROGRAM_PID" ] && kill "$PROGRAM_PID" 2>/dev/null || true
  "$WINESERVER" -k 2>/dev/null || true   # this prefix's server only
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT
if [ -n "${GRAVITARIA_XVFB_DISPLAY:-}" ]; then
  export DISPLAY=$GRAVITARIA_XVFB_DISPLAY
else
  for n in $(seq 140 180); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
    Xvfb :$n -screen 0 1920x1200x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=:$n
    for _ in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    break
  done
fi
xdpyinfo >/dev/null 2>&1 || { echo "no X display" >&2; exit 1; }

# The desktop's opener, as wine's browser launcher and Qt on Linux call it.
cat >"$OUT/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"\$GRAVITARIA_OPENED_URLS"
EOF
chmod +x "$OUT/bin/xdg-open"
export PATH="$OUT/bin:$PATH"

export WINEPREFIX="$OUT/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR

window() {   # window TITLE_ERE [SECONDS]: the one visible window so titled
  local end=$(( $(now_ms) + ${2:-20} * 1000 )) ids
  while [ "$(now_ms)" -lt "$end" ]; do
    ids=$(xdotool search --onlyvisible --name "$1" 2>/dev/null || true)
    if [ -n "$ids" ] && [ "$(wc -l <<<"$ids")" -eq 1 ]; then echo "$ids"; return 0; fi
    sleep 0.05
  done
  return 1
}
gone() {   # gone TITLE_ERE: waits up to 10 s for no visible window so titled
  for _ in $(seq 1 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
# A key or click that does not arrive shows in what follows.
press() { xdotool windowfocus --sync "$1" 2>/dev/null || true; sleep 0.2; xdotool key --clearmodifiers "$2" || true; }
click() { xdotool mousemove --window "$1" "$2" "$3" click 1 || true; }
grab() { "$GRAB" "$1" "$2" 2>/dev/null || fail "no picture of window $1 for $(basename "$2")"; }
# Registry data as wine's reg prints it: CR LF, in the console's code page
# (850 for the French locale set above).
reg_data() {   # reg_data KEY [VALUE]: the data of VALUE, or of the key's default; fails when absent
  local out
  if [ $# -eq 2 ]; then out=$("$WINE" reg query "$1" /v "$2" 2>/dev/null) || return 1
  else out=$("$WINE" reg query "$1" /ve 2>/dev/null) || return 1; fi
  printf '%s\n' "$out" | iconv -f CP850 -t UTF-8 | tr -d '\r' | sed -n 's/^ .*    REG_SZ    //p' | sed -n 1p
}
has_key() { "$WINE" reg query "$1" >/dev/null 2>&1; }
png_size() { python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$1"; }

START_TITLE='^Simulation du mouvement des satellites$'
MAIN_TITLE='^Simulateur du mouvement des satellites - Attracteur en cours : Terre$'
EXTRACT_TITLE='^extrait de '
# Client points of the windows' layout (tests/app/program_xvfb_test.cpp).
LINK_POINT="170 247"        # "Le sytème solaire" on the start window
DISPLAY_TAB="569 14"        # the notebook's "Affichage" tab
ABOUT_TAB="706 14"          # the notebook's "A propos" tab
PLANETS_BUTTON="547 397"    # "Planètes" on that page
LAUNCH_BUTTON="374 531"     # "&Lancer" (clicked: the focus leaves the field, whose caret blinks)

# drive NAME COMMAND...: runs the program and drives it; results in OUT/NAME.
drive() {
  local name=$1; shift
  local dir="$OUT/$name" start main extract t0 pid rc
  mkdir -p "$dir"
  export GRAVITARIA_OPENED_URLS="$dir/opened-urls"
  : >"$GRAVITARIA_OPENED_URLS"
  t0=$(now_ms)
  "$@" >"$dir/stdout" 2>"$dir/stderr" &
  pid=$!
  PROGRAM_PID=$pid
  if ! start=$(window "$START_TITLE" 60); then
    fail "$name: no start window"; kill "$pid" 2>/dev/null; return
  fi
  echo $(( $(now_ms) - t0 )) >"$dir/startup-ms"
  sleep 1
  [ -z "$(xdotool search --onlyvisible --name "$MAIN_TITLE" 2>/dev/null || true)" ] ||
    fail "$name: the main window is up before the start window was left"
  grab "$start" "$dir/start-window.png"

  xdotool windowfocus --sync "$start" 2>/dev/null || true
  click "$start" $LINK_POINT
  for _ in $(seq 1 100); do [ -s "$GRAVITARIA_OPENED_URLS" ] && break; sleep 0.1; done
  [ -s "$GRAVITARIA_OPENED_URLS" ] || fail "$name: the start window's link reached no opener"

  press "$start" Return
  if ! main=$(window "$MAIN_TITLE" 20); then
    fail "$name: Enter did not open the main window"; kill "$pid" 2>/dev/null; return
  fi
  gone "$START_TITLE" || fail "$name: the start window stayed up"
  sleep 1
  grab "$main" "$dir/main-window.png"

  # The Earth defaults; the run ends when the window stops changing.
  local before last last_change now sum
  before=$(md5sum <"$dir/main-window.png")
  last=$before
  t0=$(now_ms)
  click "$main" $LAUNCH_BUTTON
  last_change=$t0
  while :; do
    grab "$main" "$dir/poll.png"
    now=$(now_ms)
    sum=$(md5sum <"$dir/poll.png")
    if [ "$sum" != "$last" ]; then last=$sum; last_change=$now; fi
    [ $((now - last_change)) -ge 1500 ] && break
    [ $((now - t0)) -ge 120000 ] && { fail "$name: the run did not settle in 2 min"; break; }
  done
  [ "$last" != "$before" ] || fail "$name: Lancer changed nothing in the window"
  echo $((last_change - t0)) >"$dir/run-ms"
  mv "$dir/poll.png" "$dir/main-window-after-run.png"

  # The memo, all of it, to the clipboard.
  press "$main" alt+m
  sleep 0.5
  press "$main" Tab
  press "$main" ctrl+a
  press "$main" ctrl+c
  sleep 1
  xclip -o -selection clipboard >"$dir/memo.txt" 2>/dev/null || fail "$name: nothing on the clipboard"
  grab "$main" "$dir/memo-shown.png"
  press "$main" alt+m
  sleep 0.5

  # The map to the default printer.
  if [ -n "${GRAVITARIA_PDF_DIR:-}" ]; then
    local pdfs_before pdf=""
    pdfs_before=$(ls "$GRAVITARIA_PDF_DIR" 2>/dev/null | wc -l)
    click "$main" $DISPLAY_TAB
    sleep 0.5
    press "$main" alt+p
    for _ in $(seq 1 300); do
      if [ "$(ls "$GRAVITARIA_PDF_DIR" 2>/dev/null | wc -l)" -gt "$pdfs_before" ]; then
        pdf=$(ls -t "$GRAVITARIA_PDF_DIR"/*.pdf | sed -n 1p)
        sleep 1   # cups-pdf may still be writing it
        break
      fi
      sleep 0.1
    done
    if [ -z "$pdf" ]; then
      fail "$name: Imprimer gave no page on the default printer"
    else
      cp "$pdf" "$dir/printed-map.pdf"
      pdfinfo "$dir/printed-map.pdf" | awk '/^Pages:/ {print $2}' >"$dir/printed-pages"
    fi
  fi

  # The extract window from the page "A propos".
  click "$main" $ABOUT_TAB
  sleep 0.5
  click "$main" $PLANETS_BUTTON
  if extract=$(window "$EXTRACT_TITLE" 20); then
    sleep 1
    grab "$extract" "$dir/extract-window.png"
    press "$extract" Escape
    gone "$EXTRACT_TITLE" || fail "$name: Escape did not close the extract window"
  else
    fail "$name: Planètes did not open the extract window"
  fi

  press "$main" alt+q
  rc=0
  for _ in $(seq 1 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    fail "$name: Alt+Q did not end the program"; kill "$pid" 2>/dev/null || true
  fi
  wait "$pid" || rc=$?
  [ "$rc" -eq 0 ] || fail "$name: exit code $rc after Alt+Q"
}

echo "-- the Linux program on $DISPLAY"
drive linux env QT_QPA_PLATFORM=xcb "$LINUX_PROGRAM"

echo "-- a fresh wine prefix, the silent install"
"$WINE" wineboot --init >/dev/null 2>&1 || true
"$WINESERVER" -w
INSTALLED="$WINEPREFIX/drive_c/Program Files/Gravitaria"
SHORTCUT="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Gravitaria.lnk"
UNINSTALL_KEY='Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Gravitaria'
t0=$(now_ms)
"$WINE" "$SETUP" /S >"$OUT/setup.log" 2>&1 || fail "the installer returned $?"
"$WINESERVER" -w
note "silent install: $(( $(now_ms) - t0 )) ms"
[ -f "$INSTALLED/gravitaria.exe" ] || fail "no C:\\Program Files\\Gravitaria\\gravitaria.exe"
[ -f "$INSTALLED/Uninstall.exe" ] || fail "no Uninstall.exe beside the program"
[ -f "$SHORTCUT" ] || fail "no Start-menu shortcut"
grep -q "^\\[$UNINSTALL_KEY\\]" "$WINEPREFIX/system.reg" || fail "no entry in the installed programs"
note "installed folder: $(du -sk "$INSTALLED" | cut -f1) KiB, $(find "$INSTALLED" -type f | wc -l) files"

echo "-- the lesson files' association"
CLASSES='HKLM\Software\Classes'
LESSON_EXT="$CLASSES\\.gravitaria"
PROGID=Gravitaria.Lecon
INSTALLED_EXE='C:\Program Files\Gravitaria\gravitaria.exe'
"$WINE" reg query "$LESSON_EXT" /s 2>&1 | iconv -f CP850 -t UTF-8 | tr -d '\r' >"$OUT/association.txt" || true
"$WINE" reg query "$CLASSES\\$PROGID" /s 2>&1 | iconv -f CP850 -t UTF-8 | tr -d '\r' >>"$OUT/association.txt" || true
[ "$(reg_data "$LESSON_EXT")" = "$PROGID" ] || fail ".gravitaria is not associated with $PROGID"
reg_data "$LESSON_EXT\\OpenWithProgids" "$PROGID" >/dev/null || fail "$PROGID is not among the openers of .gravitaria"
[ "$(reg_data "$CLASSES\\$PROGID")" = "Leçon Gravitaria" ] || fail "the lesson type is not named « Leçon Gravitaria »"
[ "$(reg_data "$CLASSES\\$PROGID\\DefaultIcon")" = "\"$INSTALLED_EXE\",0" ] ||
  fail "the lesson type's icon is not the program's"
[ "$(reg_data "$CLASSES\\$PROGID\\shell\\open\\command")" = "\"$INSTALLED_EXE\" \"%1\"" ] ||
  fail "the lesson type's open command is not the installed program with the file"
note "association: $(sed -n 's/^ .*REG_SZ    //p' "$OUT/association.txt" | paste -sd '|')"

echo "-- the installed program under wine"
drive wine "$WINE" 'C:\Program Files\Gravitaria\gravitaria.exe'
"$WINESERVER" -w

echo "-- a lesson file opened from the shell"
# The shell's open command starts the installed program with the file's
# path, spaces and all, as its one argument; the program opens the main
# window at once with the lesson (around the Sun) and its text.
LESSON="$OUT/orbite basse.gravitaria"
cp "$ROOT/tests/orbit/lessons/soleil-deux-poussees.gravitaria" "$LESSON"
"$WINE" start /unix "$LESSON" >"$OUT/open-lesson.log" 2>&1 || fail "wine start on a lesson file returned $?"
expected_argument="Z:$(tr / '\\' <<<"$LESSON")"
opener="" started=()
for _ in $(seq 1 300); do
  for pid in $(pgrep -f 'gravitaria\.exe' || true); do
    mapfile -d '' -t argv <"/proc/$pid/cmdline" 2>/dev/null || continue
    [ "${argv[0]:-}" = "$INSTALLED_EXE" ] || continue
    started+=("$pid")
    if [ "${argv[1]:-}" = "$expected_argument" ] && [ -z "${argv[2]:-}" ]; then opener=$pid; break 2; fi
  done
  sleep 0.1
done
if [ -n "$opener" ]; then
  note "a lesson opened from the shell: ${argv[0]} ${argv[1]}"
  if sun=$(window '^Simulateur du mouvement des satellites - Attracteur en cours : Soleil$' 30); then
    sleep 0.5
    grab "$sun" "$OUT/lesson-main-window.png"
    lesson_window=$(window '^Le.+on$' 10) && grab "$lesson_window" "$OUT/lesson-window.png" ||
      fail "the lesson's title and text are not shown"
    ! window "$START_TITLE" 1 >/dev/null || fail "the start window showed with a lesson"
  else
    fail "the program started with the lesson did not show the main window around the Sun"
  fi
else
  fail "opening a lesson file from the shell did not start the installed program with its path alone"
  [ ${#started[@]} -eq 0 ] || echo "started instead: $(tr '\0' ' ' <"/proc/${started[0]}/cmdline" 2>/dev/null)" >&2
fi
# The program started from the shell, whatever its arguments, ends here.
for pid in $(printf '%s\n' "${started[@]}" | sort -u); do kill "$pid" 2>/dev/null || true; done
"$WINESERVER" -w

echo "-- the silent uninstall"
"$WINE" "$INSTALLED/Uninstall.exe" /S >"$OUT/uninstall.log" 2>&1 || fail "the uninstaller returned $?"
"$WINESERVER" -w   # the uninstaller runs from a copy in the temporary folder
[ ! -e "$INSTALLED" ] || fail "the uninstall left $(find "$INSTALLED" | sed -n 1,5p | tr '\n' ' ')"
[ ! -e "$SHORTCUT" ] || fail "the uninstall left the Start-menu shortcut"
! grep -q "^\\[$UNINSTALL_KEY\\]" "$WINEPREFIX/system.reg" || fail "the uninstall left the registry entry"
! has_key "$CLASSES\\$PROGID" || fail "the uninstall left the key $PROGID"
! has_key "$LESSON_EXT" || fail "the uninstall left the key .gravitaria"

echo "-- an install, another program taking .gravitaria, the uninstall"
"$WINE" "$SETUP" /S >>"$OUT/setup.log" 2>&1 || fail "the second install returned $?"
"$WINESERVER" -w
"$WINE" reg add "$LESSON_EXT" /ve /d Autre.Document /f >/dev/null 2>&1 || fail "reg add"
"$WINE" reg add "$LESSON_EXT\\OpenWithProgids" /v Autre.Document /d "" /f >/dev/null 2>&1 || fail "reg add"
"$WINE" "$INSTALLED/Uninstall.exe" /S >>"$OUT/uninstall.log" 2>&1 || fail "the second uninstall returned $?"
"$WINESERVER" -w
[ "$(reg_data "$LESSON_EXT")" = Autre.Document ] || fail "the uninstall took .gravitaria from the program that had it"
reg_data "$LESSON_EXT\\OpenWithProgids" Autre.Document >/dev/null || fail "the uninstall removed the other opener"
! reg_data "$LESSON_EXT\\OpenWithProgids" "$PROGID" >/dev/null || fail "the uninstall left $PROGID among the openers"
! has_key "$CLASSES\\$PROGID" || fail "the second uninstall left the key $PROGID"
[ ! -e "$INSTALLED" ] || fail "the second uninstall left the installed folder"

# The two programs side by side.
for f in start-window main-window extract-window; do
  [ -f "$OUT/linux/$f.png" ] && [ -f "$OUT/wine/$f.png" ] || continue
  l=$(png_size "$OUT/linux/$f.png"); w=$(png_size "$OUT/wine/$f.png")
  note "$f: $l on Linux, $w under wine"
  [ "$l" = "$w" ] || fail "$f: $w under wine, $l on Linux"
done
if [ -s "$OUT/linux/memo.txt" ]; then
  if cmp -s <(tr -d '\r' <"$OUT/linux/memo.txt") <(tr -d '\r' <"$OUT/wine/memo.txt" 2>/dev/null); then
    note "memo on the clipboard: the same $(wc -l <"$OUT/linux/memo.txt") lines on both"
  else
    fail "the memo copied under wine differs from the Linux program's"
    diff <(tr -d '\r' <"$OUT/linux/memo.txt") <(tr -d '\r' <"$OUT/wine/memo.txt") | head -n 10 >&2 || true
  fi
  samples=$(grep -c '^[0-9][0-9]*	' "$OUT/linux/memo.txt" || true)
else
  fail "the Linux program's memo did not reach the clipboard"; samples=0
fi
if [ -n "${GRAVITARIA_PDF_DIR:-}" ]; then
  for p in linux wine; do
    pages=$(cat "$OUT/$p/printed-pages" 2>/dev/null || echo 0)
    note "printed map ($p): $pages page(s)"
    [ "$pages" = 1 ] || fail "$p: the printed map has $pages pages"
  done
else
  note "printing not checked: GRAVITARIA_PDF_DIR is not set (tools/start-cups.sh)"
fi
if [ -s "$OUT/linux/opened-urls" ]; then
  cmp -s "$OUT/linux/opened-urls" "$OUT/wine/opened-urls" ||
    fail "the link opened '$(cat "$OUT/wine/opened-urls")' under wine, '$(cat "$OUT/linux/opened-urls")' on Linux"
  note "link: $(cat "$OUT/linux/opened-urls")"
fi
ratio() { LC_ALL=C awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
if [ -f "$OUT/linux/startup-ms" ] && [ -f "$OUT/wine/startup-ms" ]; then
  ls_=$(cat "$OUT/linux/startup-ms"); ws=$(cat "$OUT/wine/startup-ms")
  note "start-up to the start window: $ls_ ms on Linux, $ws ms under wine (ratio $(ratio "$ws" "$ls_"))"
fi
if [ -f "$OUT/linux/run-ms" ] && [ -f "$OUT/wine/run-ms" ] && [ "$samples" -gt 0 ]; then
  lr=$(cat "$OUT/linux/run-ms"); wr=$(cat "$OUT/wine/run-ms")
  note "Earth run, $samples samples: $(ratio "$lr" "$samples") ms a sample on Linux, $(ratio "$wr" "$samples") under wine (ratio $(ratio "$wr" "$lr"); each within the ~0.1 s of a screen grab)"
fi
note "pictures: $OUT/{linux,wine}/{start-window,main-window,main-window-after-run,memo-shown,extract-window}.png"
[ $failures -eq 0 ] && echo "-- the Windows program passed under wine" || echo "-- $failures failure(s) under wine" >&2
exit $((failures > 0))
