# The Debian package, built by `cpack -G DEB` (tools/package runs it on a Release build with
# CMAKE_INSTALL_PREFIX=/usr). It holds whatever the install rules install.
set(BURIMORA_MAINTAINER "Burimora maintainers <maintainers@users.noreply.c-seed-cab60b41.example>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME burimora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quiz program with a Japanese user interface")
# The long description, wrapped for dpkg and apt, which show it as written.
set(CPACK_PACKAGE_DESCRIPTION [=[
ブリモラ (Burimora) lists quiz files written as plain text by a teacher.
A student picks one, answers its questions in a random order by typing
or from a shuffled list, hears at once whether each answer was right,
and gets the points and a score out of 100 at the end. The window can
be used with the keyboard alone.

Quiz files may be written in code page 932 (Shift_JIS), UTF-8 or
UTF-16. The package includes example quizzes and burimora-check, which
shows quiz authors how the program reads their files, with the line of
every problem.]=])
set(CPACK_PACKAGE_CONTACT "${BURIMORA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BURIMORA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# burimora_<version>_<arch>.deb
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

# Depends comes from the binaries themselves (dpkg-shlibdeps), never from a list kept by hand;
# only Qt's own Japanese texts, which the window loads as a file and no binary links, are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# Every text of the window is Japanese; without a Japanese font a desktop shows empty boxes.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk | fonts-ipafont-gothic | fonts-vlgothic")

set(CPACK_STRIP_FILES ON)
# Then, as Debian's own packages, without the compiler's notes (.comment, .note).
set(CPACK_BURIMORA_STRIP "${CMAKE_STRIP}")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip_notes.cmake)
# The install script writes the prefix into the bin/ link and the desktop entry, so it must run
# with the real prefix (/usr) and a DESTDIR, not with CPack's staging folder as its prefix.
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Control files 0644 and scripts 0755, as dpkg-deb and lintian expect.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
