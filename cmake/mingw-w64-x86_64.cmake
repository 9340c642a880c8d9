# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the POSIX
# threads variant, which has std::thread and friends). Tests run under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
# GRAVITARIA_QT_WINDOWS: the prefix of the Windows Qt and libjpeg that
# tools/build-qt-windows.sh builds; the whole program is then built against
# them, with Debian's host Qt tools (moc, rcc, uic) of the same version.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GRAVITARIA_QT_WINDOWS)
if(GRAVITARIA_QT_WINDOWS)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${GRAVITARIA_QT_WINDOWS})
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Without Qt, self-contained .exe files: no libstdc++, libgcc or winpthread
# DLL to ship. With Qt, whose DLLs use the shared C++ runtime, the program
# uses the same (one runtime for exceptions and memory across the DLLs).
if(NOT GRAVITARIA_QT_WINDOWS)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
endif()
# printf and friends of MinGW-w64 itself, which print long double in full.
# -Wno-restrict: this GCC 12 warns about std::string's own inlined copies
# (GCC bug 105651), which -Werror would turn into failures.
set(CMAKE_CXX_FLAGS_INIT "-D__USE_MINGW_ANSI_STDIO=1 -Wno-restrict")
find_program(GRAVITARIA_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(GRAVITARIA_WINE64 NAMES wine64)
if(GRAVITARIA_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${GRAVITARIA_WINE64})
endif()
