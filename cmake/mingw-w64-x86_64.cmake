# Cross-builds the Windows programs (64-bit) on Debian with MinGW-w64:
#   cmake -S . -B build-windows --toolchain cmake/mingw-w64-x86_64.cmake
# The POSIX thread model of the compiler is the one whose C++ library has std::thread and
# std::mutex, which GoogleTest uses.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(burimora_mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${burimora_mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${burimora_mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${burimora_mingw_prefix}-windres)

# Headers and libraries come from the MinGW-w64 tree only; programs (the compilers, Wine) from
# the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${burimora_mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program links the C and C++ runtimes and the thread library in, so that it needs no DLL
# beyond those Windows ships.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Test programs and the checker run under Wine on the build machine; tools/wine-run keeps one
# quiet Wine session for all of them.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run)
# Wine shows the build machine's root folder as drive Z:; the tests find the sources there.
set(BURIMORA_TEST_SOURCE_ROOT Z:)
