#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, test and benchmark Gravitaria.
# Idempotent: installs only what is missing and prints nothing when all is present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev qt6-translations-l10n
  libjpeg-dev libboost-dev
  libgtest-dev googletest libgmock-dev libbenchmark-dev
  xvfb xdotool x11-utils xauth libxcb1-dev
  at-spi2-core python3-pyatspi dbus-daemon
  cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils
  fonts-wine fonts-dejavu-core
  desktop-file-utils appstream libxml2-utils
  # The desktop's MIME database and GIO, to check the lesson files' type.
  shared-mime-info libglib2.0-bin
  dpkg-dev lintian man-db locales
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64
  # Windows: the Wintab headers for Qt's build, the installer, the zip,
  # the clipboard of the program driven under wine.
  libwine-dev nsis zip xclip
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# The tests run under a French locale (decimal comma, U+202F groups) as well
# as the C locale: its definition is compiled once if the system lacks it.
ensure_french_locale() {
  locale -a 2>/dev/null | grep -qi '^fr_FR\.utf-\?8$' && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo localedef -i fr_FR -f UTF-8 fr_FR.UTF-8
}

if [ ${#missing[@]} -eq 0 ]; then
  ensure_french_locale
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
ensure_french_locale
