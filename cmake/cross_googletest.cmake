# GoogleTest for a cross build: Debian's googletest sources (package googletest), built with the
# cross compiler as part of the project. Its targets get the names find_package(GTest) gives.
set(BURIMORA_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(NOT EXISTS ${BURIMORA_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest's sources are not in ${BURIMORA_GOOGLETEST_SOURCE}: "
        "install the googletest package (tools/setup --windows)")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(${BURIMORA_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# The tests run under the emulator (Wine), which the build need not have: ctest lists each
# program's cases when it runs them, not when they are built. Their names start with "windows.",
# so that a run's summary tells them from the Linux ones.
set(BURIMORA_TEST_DISCOVERY DISCOVERY_MODE PRE_TEST TEST_PREFIX windows.)
