# A Debian package of what `cmake --install` puts in place (the program and
# its manual page), built by `cpack` in a build folder; `make package` makes
# it from the release build, whose preset carries the hardening flags Debian
# builds with. What only a Debian package holds (the copyright file, the
# changelog, the compressed manual page, a binary without the compiler's
# notes) is added in the package's staging folder by
# debian_package_files.cmake, so `make install` stays as it is.
set(SYNTHDIV_PACKAGE_MAINTAINER "synthdiv maintainers <maintainers@synthdiv.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME synthdiv)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The Debian revision: the packaging's own version of this release.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shows synthetic division of a polynomial by (x - r)")
set(CPACK_PACKAGE_DESCRIPTION [=[
synthdiv is a full-screen terminal program for learning synthetic division.
Type the coefficients of a polynomial, highest power first, and a root r:
it draws the tableau of the division (the coefficients, the products and
the running values) and writes the division out as an equation, with the
quotient and the remainder. Numbers may be typed as decimals or fractions.
.
Its divide command prints the same screens for a polynomial written as
people write it (x^3 - 6x^2 + 11x - 6) and one or more roots, and with
--steps explains every number of the tableau step by step in plain
sentences, also readable by a screen reader. Its sheet command makes a
printable worksheet with an answer key from a file of problems, and its
generate command makes such problems with whole roots to order.
.
Where standard input or output is not a terminal it reads the keys from
standard input and prints each screen as plain text, for scripts and tests.]=])
set(CPACK_PACKAGE_CONTACT "${SYNTHDIV_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_STRIP_FILES ON)
# The dependencies are read off the binary where dpkg-dev is there to do it;
# otherwise the C library is all the release build (static C++ runtime) needs.
find_program(SYNTHDIV_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(SYNTHDIV_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6")
endif()

# The copyright file, machine-readable, with the licence's text from LICENSE.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(FIND "${license}" "Permission is hereby granted" terms_start)
string(SUBSTRING "${license}" ${terms_start} -1 terms)
string(STRIP "${terms}" terms)
string(REGEX REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REGEX REPLACE "\n" "\n " terms "${terms}")
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" copyright_line "${license}")
set(debian_files ${PROJECT_BINARY_DIR}/debian-package)
file(WRITE ${debian_files}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: synthdiv

Files: *
Copyright: ${CMAKE_MATCH_1}
License: Expat
 ${terms}
")

# The Debian changelog: one entry per packaged version, newest first.
file(WRITE ${debian_files}/changelog.Debian
"synthdiv (${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}) unstable; urgency=medium

  * First package: the terminal program and its manual page.

 -- ${SYNTHDIV_PACKAGE_MAINTAINER}  Tue, 22 Dec 2026 12:00:00 +0000
")

# What lintian looks for and this package has no use for, each with why.
file(WRITE ${debian_files}/lintian-overrides
"# Built with -D_FORTIFY_SOURCE=2, but every call the checks cover has a size
# the compiler proves safe, so no checked variant is left to call.
synthdiv: hardening-no-fortify-functions [usr/bin/synthdiv]
# Built by the project itself, not uploaded to Debian: no bug asks for it.
synthdiv: initial-upload-closes-no-bugs [usr/share/doc/synthdiv/changelog.Debian.gz:1]
")

set(CPACK_SYNTHDIV_DEBIAN_FILES ${debian_files})
set(CPACK_SYNTHDIV_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_package_files.cmake)
include(CPack)
