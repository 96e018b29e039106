# Boost.Multiprecision is header-only, and its headers are the same for
# every target: one folder of them serves the native builds, the aarch64
# cross-build and the page's WebAssembly build alike. Sets
# SYNTHDIV_BOOST_LINK_DIR, a folder that holds nothing but a link named
# `boost` to the headers, for the include path.
#
# The cross-compilers look only in their own sysroots, and an emscripten
# build given -I/usr/include would take glibc's headers with Boost's: a
# folder holding Boost alone brings in nothing else.
#
# When the headers are missing and the configure runs as root with apt-get,
# Debian's libboost-dev is installed, as the test tools are; otherwise the
# configure stops naming the command that installs it.

set(synthdiv_boost_header boost/multiprecision/cpp_int.hpp)
# Searched on this machine, not in a cross or emscripten sysroot.
function(synthdiv_find_boost_headers)
  find_path(SYNTHDIV_BOOST_INCLUDE_DIR ${synthdiv_boost_header}
    PATHS /usr/include /usr/local/include
    NO_CMAKE_FIND_ROOT_PATH
    DOC "The folder that holds Boost's headers (boost/...)")
endfunction()

# A folder found by an earlier configure is looked for again once its
# headers are gone.
if(SYNTHDIV_BOOST_INCLUDE_DIR AND NOT EXISTS ${SYNTHDIV_BOOST_INCLUDE_DIR}/${synthdiv_boost_header})
  unset(SYNTHDIV_BOOST_INCLUDE_DIR CACHE)
endif()
synthdiv_find_boost_headers()
if(NOT SYNTHDIV_BOOST_INCLUDE_DIR)
  execute_process(COMMAND id -u OUTPUT_VARIABLE synthdiv_uid OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  find_program(SYNTHDIV_APT_GET apt-get)
  if(synthdiv_uid STREQUAL "0" AND SYNTHDIV_APT_GET)
    message(STATUS "Boost's headers are missing: installing libboost-dev with apt-get")
    # Waits for another apt-get that holds the lock instead of failing.
    set(synthdiv_apt_install env DEBIAN_FRONTEND=noninteractive ${SYNTHDIV_APT_GET}
        -o DPkg::Lock::Timeout=300 install -y --no-install-recommends libboost-dev)
    execute_process(COMMAND ${synthdiv_apt_install} RESULT_VARIABLE synthdiv_apt_failed OUTPUT_QUIET ERROR_QUIET)
    if(synthdiv_apt_failed)
      # The package lists may be missing or old on a fresh machine.
      execute_process(COMMAND ${SYNTHDIV_APT_GET} -o DPkg::Lock::Timeout=300 update OUTPUT_QUIET)
      execute_process(COMMAND ${synthdiv_apt_install} OUTPUT_QUIET)
    endif()
    unset(SYNTHDIV_BOOST_INCLUDE_DIR CACHE)
    synthdiv_find_boost_headers()
  endif()
endif()
if(NOT SYNTHDIV_BOOST_INCLUDE_DIR)
  message(FATAL_ERROR
    "The exact numbers (exact/) need Boost's headers, which were not found.\n"
    "On Debian or Ubuntu: apt-get install libboost-dev\n"
    "Or give their folder with -DSYNTHDIV_BOOST_INCLUDE_DIR=<folder that holds boost/>.")
endif()

set(SYNTHDIV_BOOST_LINK_DIR ${CMAKE_CURRENT_BINARY_DIR}/boost_headers)
file(MAKE_DIRECTORY ${SYNTHDIV_BOOST_LINK_DIR})
file(CREATE_LINK ${SYNTHDIV_BOOST_INCLUDE_DIR}/boost ${SYNTHDIV_BOOST_LINK_DIR}/boost SYMBOLIC)
