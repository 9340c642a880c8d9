#!/usr/bin/env bash
# Gathers the Windows program with exactly the DLLs and plugins it loads,
# stripped, into OUT_DIR/deploy/Gravitaria/, checks that every DLL they
# import is there or is part of Windows, and makes from it
#   OUT_DIR/gravitaria-<version>-windows-x64.zip   (unzip and run)
#   OUT_DIR/gravitaria-<version>-setup.exe         (packaging/windows/gravitaria.nsi)
#   bash tools/package-windows.sh PROGRAM_BUILD_DIR QT_PREFIX OUT_DIR
# Windows' own DLLs are told from missing ones by wine's system folder
# (WINEPREFIX, made by tools/build-windows.sh).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(realpath "$1")
QT=$(realpath "$2")
OUT=$(realpath "$3")
SYSTEM32="${WINEPREFIX:?WINEPREFIX is not set}/drive_c/windows/system32"
[ -d "$SYSTEM32" ] || { echo "no wine prefix at $WINEPREFIX" >&2; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
[ -n "$version" ] || { echo "no project version in $BUILD/CMakeCache.txt" >&2; exit 1; }

DEPLOY="$OUT/deploy/Gravitaria"
rm -rf "$OUT/deploy" && mkdir -p "$DEPLOY/platforms" "$DEPLOY/styles"
cp "$BUILD/app/gravitaria.exe" "$DEPLOY/"
for dll in Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport; do cp "$QT/bin/$dll.dll" "$DEPLOY/"; done
cp "$QT/plugins/platforms/qwindows.dll" "$DEPLOY/platforms/"
cp "$QT/plugins/styles/qwindowsvistastyle.dll" "$DEPLOY/styles/"
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  cp "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")" "$DEPLOY/"
done
# libjpeg is linked into gravitaria.exe (tools/build-qt-windows.sh builds it static).
find "$DEPLOY" -name '*.exe' -o -name '*.dll' | while read -r f; do x86_64-w64-mingw32-strip --strip-unneeded "$f"; done

# Every import resolves in the folder or in Windows, and every DLL of the
# folder's top is imported by the program or a plugin: nothing missing,
# nothing more. (Plugins are loaded by Qt, not imported.)
imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
status=0
needed=$(mktemp)
for f in "$DEPLOY"/*.exe "$DEPLOY"/*.dll "$DEPLOY"/*/*.dll; do
  for dll in $(imports "$f"); do
    echo "${dll,,}" >>"$needed"
    # api-ms-win-*: Windows' API sets, names the loader resolves itself.
    case "${dll,,}" in api-ms-win-*|ext-ms-win-*) continue ;; esac
    if [ ! -f "$DEPLOY/$dll" ] && [ -z "$(find "$SYSTEM32" -maxdepth 1 -iname "$dll" -print -quit)" ]; then
      echo "FAILED: $(basename "$f") needs $dll, which is neither shipped nor part of Windows" >&2
      status=1
    fi
  done
done
for f in "$DEPLOY"/*.dll; do
  name=$(basename "$f")
  grep -qxF "${name,,}" "$needed" || { echo "FAILED: $name is shipped but nothing loads it" >&2; status=1; }
done
rm -f "$needed"
[ $status -eq 0 ] || exit 1

ZIP="$OUT/gravitaria-$version-windows-x64.zip"
rm -f "$ZIP"
(cd "$OUT/deploy" && zip -q -r -X -9 "$ZIP" Gravitaria)

# The installer's file list: each file installed, and deleted on uninstall.
list="$OUT/deploy/installer-files.nsh"
{
  echo '!macro InstallFiles'
  (cd "$DEPLOY" && find . -type d | sort) | while read -r d; do
    echo "  SetOutPath \"\$INSTDIR$(echo "${d#.}" | tr / '\\')\""
    (cd "$DEPLOY/$d" && find . -maxdepth 1 -type f | sort) | while read -r f; do
      echo "  File \"$DEPLOY${d#.}/${f#./}\""
    done
  done
  echo '  SetOutPath "$INSTDIR"'
  echo '!macroend'
  echo '!macro UninstallFiles'
  (cd "$DEPLOY" && find . -type f | sort) | while read -r f; do
    echo "  Delete \"\$INSTDIR\\$(echo "${f#./}" | tr / '\\')\""
  done
  (cd "$DEPLOY" && find . -mindepth 1 -type d | sort -r) | while read -r d; do
    echo "  RMDir \"\$INSTDIR\\$(echo "${d#./}" | tr / '\\')\""
  done
  echo '!macroend'
} >"$list"
SETUP="$OUT/gravitaria-$version-setup.exe"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DDEPLOY_DIR="$DEPLOY" -DFILE_LIST="$list" \
  -DOUTFILE="$SETUP" -DICON="$ROOT/app/resources/windows/gravitaria.ico" \
  -DSIZE_KB="$(du -sk "$DEPLOY" | cut -f1)" "$ROOT/packaging/windows/gravitaria.nsi"

echo "deployment folder: $(du -sk "$DEPLOY" | cut -f1) KiB, $(find "$DEPLOY" -type f | wc -l) files"
echo "$(basename "$ZIP"): $(($(stat -c %s "$ZIP") / 1024)) KiB"
echo "$(basename "$SETUP"): $(($(stat -c %s "$SETUP") / 1024)) KiB"
