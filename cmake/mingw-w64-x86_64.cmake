# Cross-compiles for 64-bit Windows with Debian's mingw-w64. The -posix
# flavour of g++ is the one whose libstdc++ has std::filesystem and threads.
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# With HUELOOM_WINDOWS_LIBRARIES naming the folder that
# scripts/build-windows-libraries made (Qt, Little CMS and libimagequant for
# mingw), the window, the analysis and the reduction are built too:
#   cmake ... -DHUELOOM_WINDOWS_LIBRARIES="$(scripts/build-windows-libraries)"
# Where Wine is installed, test programs run under it, in a Wine prefix of
# the build's own (HUELOOM_WINEPREFIX).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(HUELOOM_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${HUELOOM_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HUELOOM_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${HUELOOM_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${HUELOOM_MINGW} ${HUELOOM_WINDOWS_LIBRARIES})
# Test compilations read this file again, and need the libraries' folder too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES HUELOOM_WINDOWS_LIBRARIES)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config must not hand out the build machine's libraries.
set(ENV{PKG_CONFIG_LIBDIR} /usr/${HUELOOM_MINGW}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# The folders the mingw runtime DLLs (the C++ library, winpthread, OpenMP)
# come from, for the Windows package.
set(HUELOOM_MINGW_RUNTIME_DIRS /usr/lib/gcc/${HUELOOM_MINGW}/12-posix /usr/${HUELOOM_MINGW}/lib)
if(HUELOOM_WINDOWS_LIBRARIES)
  set(ENV{PKG_CONFIG_LIBDIR} "${HUELOOM_WINDOWS_LIBRARIES}/lib/pkgconfig:/usr/${HUELOOM_MINGW}/lib/pkgconfig")
  # Qt's tools (moc, rcc, uic) are the build machine's, of the same version.
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
  # Qt and the libraries are DLLs using the mingw runtime's DLLs, which the
  # programs then share rather than carry their own copy.
else()
  # The C++ runtime and winpthread go into each program, so a single .exe
  # runs without DLLs beside it.
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
endif()

find_program(HUELOOM_WINE wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(HUELOOM_WINE)
  set(HUELOOM_WINEPREFIX "${CMAKE_BINARY_DIR}/wine-prefix" CACHE PATH "Wine prefix for running the tests")
  # The DLLs are found through WINEPATH, which scripts/test-windows sets
  # to HUELOOM_MINGW_RUNTIME_DIRS and the libraries' bin folder.
  set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${HUELOOM_WINEPREFIX} WINEDEBUG=-all DISPLAY= ${HUELOOM_WINE})
endif()
