# A Debian package of what `cmake --install` puts in place (the program and
# its manual page), built by `cpack` in a build folder; `make package` makes
# it from the release build.
set(SYNTHDIV_PACKAGE_MAINTAINER "synthdiv maintainers <maintainers@synthdiv.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME synthdiv)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shows synthetic division of a polynomial by (x - r), step by step")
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
include(CPack)
