#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (and a static libjpeg-turbo) from Debian's own
# sources with Debian's MinGW-w64, for the Windows build of the program.
#   bash tools/build-qt-windows.sh      prints the installed prefix (last line)
# The sources are the Debian versions of the host's Qt and libjpeg, so the
# host's Qt tools (moc, rcc, uic) match the Windows Qt exactly. Debian's patch
# series is applied, except cross.patch (it concerns Debian's own cross
# builds). The result goes to a cache outside the checkout,
#   ${XDG_CACHE_HOME:-$HOME/.cache}/gravitaria/qt-windows-<key>
# where <key> is the Qt version and a hash of every option below; a complete
# prefix (its stamp file written last) is reused, anything else is rebuilt.
# GRAVITARIA_QT_WINDOWS_CACHE overrides the cache folder.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
JOBS=${GRAVITARIA_JOBS:-2}

die() { echo "build-qt-windows: $*" >&2; exit 1; }

source_version() {   # Debian source version of an installed binary package
  dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null || die "$1 is not installed (bash tools/install-deps.sh)"
}
QT_SOURCE_VERSION=$(source_version qt6-base-dev-tools)
JPEG_SOURCE_VERSION=$(source_version libjpeg62-turbo-dev)
[ "$(source_version libqt6core6)" = "$QT_SOURCE_VERSION" ] || die "the host's Qt libraries and tools differ in version"
for tool in x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-windres \
            dpkg-source apt-get cmake ninja patch; do
  command -v "$tool" >/dev/null || die "$tool is missing (bash tools/install-deps.sh)"
done
WINE_WINTAB=/usr/include/wine/wine/windows
[ -f "$WINE_WINTAB/wintab.h" ] && [ -f "$WINE_WINTAB/pktdef.h" ] ||
  die "Wine's wintab.h and pktdef.h are missing (libwine-dev; bash tools/install-deps.sh)"

# Everything that shapes the result, hashed into the cache key.
TOOLCHAIN='set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)'
SKIPPED_PATCHES=(cross.patch)
QT_OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_printsupport=ON -DFEATURE_testlib=ON
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_mimetype_database=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
  # Direct2D stays on: without it qwindows.dll does not link (DirectWrite).
  -DFEATURE_direct2d=ON -DFEATURE_tabletevent=ON
  # Qt's own copies, so that no other DLL has to be shipped.
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF
  -DFEATURE_system_textmarkdownreader=OFF
)
# Static: gravitaria.exe carries its JPEG decoder, one DLL fewer to ship.
JPEG_OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF
  -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON
)
# The source lacks Qt's Wintab headers; Wine's (LGPL) declare the same API
# once given the two Wine macros they use.
WINTAB_SHIM='#pragma once
#include <windows.h>
#ifndef API
#define API WINAPI
#endif
#define WINELIB_NAME_AW(name) name##W
#define DECL_WINELIB_TYPE_AW(type) typedef WINELIB_NAME_AW(type) type;
#include "wine-wintab.h"'

OPTIONS_HASH=$(printf '%s\n' "$TOOLCHAIN" "${SKIPPED_PATCHES[@]}" "${QT_OPTIONS[@]}" \
  "$JPEG_SOURCE_VERSION" "${JPEG_OPTIONS[@]}" "$WINTAB_SHIM" | sha256sum | cut -c1-12)
QT_UPSTREAM=${QT_SOURCE_VERSION%%+*}
KEY="$QT_UPSTREAM-$OPTIONS_HASH"
CACHE=${GRAVITARIA_QT_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gravitaria}
PREFIX="$CACHE/qt-windows-$KEY"
STAMP="$PREFIX/.gravitaria-complete"
mkdir -p "$CACHE"

# One build at a time per cache (two checkouts may share it).
exec 9>"$CACHE/qt-windows.lock"
flock 9

if [ -f "$STAMP" ]; then
  echo "$PREFIX"
  exit 0
fi

WORK="$CACHE/qt-windows-$KEY.work"
rm -rf "$PREFIX" "$WORK"
mkdir -p "$WORK/apt/lists/partial" "$WORK/apt/cache/archives/partial" "$WORK/src"
echo "-- Qt for Windows: building $QT_SOURCE_VERSION into $PREFIX (15-30 min on two cores)" >&2
start=$SECONDS

# Debian's sources through a private apt state: the machine's apt
# configuration and package lists stay as they are, and no root is needed.
cat >"$WORK/apt/sources.list" <<'EOF'
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm-updates main
deb-src http://deb.debian.org/debian-security bookworm-security main
EOF
APT_OPTIONS=(-o "Dir::Etc::SourceList=$WORK/apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
             -o "Dir::State::Lists=$WORK/apt/lists" -o "Dir::Cache=$WORK/apt/cache"
             -o Debug::NoLocking=1 -o "APT::Sandbox::User=$(id -un)")
apt-get "${APT_OPTIONS[@]}" -qq update ||
  die "apt-get update of the Debian source lists failed (is deb.debian.org reachable?)"
(cd "$WORK/src" && apt-get "${APT_OPTIONS[@]}" -qq source --download-only \
   "qt6-base=$QT_SOURCE_VERSION" "libjpeg-turbo=$JPEG_SOURCE_VERSION") ||
  die "downloading the sources qt6-base $QT_SOURCE_VERSION and libjpeg-turbo $JPEG_SOURCE_VERSION failed"

unpack() {   # unpack DSC_GLOB DIR: the Debian source without its patches applied
  local dsc
  dsc=$(ls "$WORK"/src/$1) || die "no $1 was downloaded"
  dpkg-source --no-check --skip-patches -x "$dsc" "$2" >/dev/null || die "unpacking $dsc failed"
}
unpack 'qt6-base_*.dsc' "$WORK/qtbase"
unpack 'libjpeg-turbo_*.dsc' "$WORK/libjpeg-turbo"

# Every patch of Debian's series (security fixes among them) but the skipped.
apply_series() {   # apply_series DIR
  local dir=$1 p
  [ -f "$dir/debian/patches/series" ] || return 0
  while read -r p _; do
    case "$p" in ''|'#'*) continue ;; esac
    if printf '%s\n' "${SKIPPED_PATCHES[@]}" | grep -qxF "$p"; then continue; fi
    patch -d "$dir" -p1 -s --forward <"$dir/debian/patches/$p" || die "Debian patch $p does not apply to $dir"
  done <"$dir/debian/patches/series"
}
apply_series "$WORK/qtbase"
apply_series "$WORK/libjpeg-turbo"

mkdir -p "$WORK/qtbase/src/3rdparty/wintab"
cp "$WINE_WINTAB/wintab.h" "$WORK/qtbase/src/3rdparty/wintab/wine-wintab.h"
cp "$WINE_WINTAB/pktdef.h" "$WORK/qtbase/src/3rdparty/wintab/wine-pktdef.h"
printf '%s\n' "$WINTAB_SHIM" >"$WORK/qtbase/src/3rdparty/wintab/wintab.h"
printf '#include "wine-pktdef.h"\n' >"$WORK/qtbase/src/3rdparty/wintab/pktdef.h"
# In the prefix: Qt's installed qt.toolchain.cmake loads it again.
mkdir -p "$PREFIX"
printf '%s\n' "$TOOLCHAIN" >"$PREFIX/mingw-w64-toolchain.cmake"

LAUNCHER=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$WORK" CCACHE_NOHASHDIR=1
  LAUNCHER=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

echo "-- libjpeg-turbo $JPEG_SOURCE_VERSION (static)" >&2
cmake -S "$WORK/libjpeg-turbo" -B "$WORK/build-jpeg" -G Ninja --log-level=WARNING \
  -DCMAKE_TOOLCHAIN_FILE="$PREFIX/mingw-w64-toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$PREFIX" \
  "${LAUNCHER[@]}" "${JPEG_OPTIONS[@]}" >"$WORK/jpeg-configure.log" 2>&1 ||
  { tail -n 40 "$WORK/jpeg-configure.log" >&2; die "configuring libjpeg-turbo failed"; }
cmake --build "$WORK/build-jpeg" -j "$JOBS" >"$WORK/jpeg-build.log" 2>&1 ||
  { tail -n 40 "$WORK/jpeg-build.log" >&2; die "building libjpeg-turbo failed"; }
cmake --install "$WORK/build-jpeg" >/dev/null

echo "-- Qt $QT_SOURCE_VERSION: configure" >&2
cmake -S "$WORK/qtbase" -B "$WORK/build-qt" -G Ninja --log-level=WARNING \
  -DCMAKE_TOOLCHAIN_FILE="$PREFIX/mingw-w64-toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$PREFIX" \
  "${LAUNCHER[@]}" "${QT_OPTIONS[@]}" >"$WORK/qt-configure.log" 2>&1 ||
  { tail -n 60 "$WORK/qt-configure.log" >&2; die "configuring Qt failed (log: $WORK/qt-configure.log)"; }
echo "-- Qt: build (-j $JOBS)" >&2
cmake --build "$WORK/build-qt" -j "$JOBS" >"$WORK/qt-build.log" 2>&1 ||
  { tail -n 60 "$WORK/qt-build.log" >&2; die "building Qt failed (log: $WORK/qt-build.log)"; }
cmake --install "$WORK/build-qt" >"$WORK/qt-install.log" 2>&1 ||
  { tail -n 40 "$WORK/qt-install.log" >&2; die "installing Qt failed"; }

for f in bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6PrintSupport.dll bin/Qt6Test.dll \
         plugins/platforms/qwindows.dll plugins/styles/qwindowsvistastyle.dll lib/libjpeg.a; do
  [ -f "$PREFIX/$f" ] || die "the build did not install $f"
done
rm -rf "$WORK"
printf 'qt6-base %s, libjpeg-turbo %s, options %s, built in %d s\n' \
  "$QT_SOURCE_VERSION" "$JPEG_SOURCE_VERSION" "$OPTIONS_HASH" $((SECONDS - start)) >"$STAMP"
echo "-- Qt for Windows built in $((SECONDS - start)) s" >&2
echo "$PREFIX"
