# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the POSIX-threads flavour, for
# std::thread). Programs are linked statically, so each .exe is one file that runs on a clean
# Windows; tests run under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
# Libraries built for Windows by the project's scripts (Qt, libxlsxwriter) each sit in a prefix of
# their own: EJ_WINDOWS_PREFIXES lists them, searched before MinGW's own folder. Qt's tools (moc,
# uic, rcc) are the host's.
set(EJ_WINDOWS_PREFIXES "" CACHE STRING "Prefixes of libraries built for Windows")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES EJ_WINDOWS_PREFIXES)
list(PREPEND CMAKE_FIND_ROOT_PATH ${EJ_WINDOWS_PREFIXES})
list(PREPEND CMAKE_PREFIX_PATH ${EJ_WINDOWS_PREFIXES})
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
