# Finds a package that only the tests or benchmarks use, or stops the
# configure step naming the Debian/Ubuntu package to install and the option
# that leaves those parts out. A macro, so that what find_package sets
# (imported targets, Python3_EXECUTABLE) stays visible to the caller.
#   synthdiv_require_package(<find_package name> <debian package> <who needs it> [find_package arguments...])
macro(synthdiv_require_package name debian_package needed_by)
  find_package(${name} ${ARGN} QUIET)
  if(NOT ${name}_FOUND)
    string(REGEX MATCH "(SYNTHDIV|BUILD)_[A-Z_]+" _synthdiv_option "${needed_by}")
    message(FATAL_ERROR
      "${needed_by} need ${name}, which was not found.\n"
      "On Debian or Ubuntu: apt-get install ${debian_package}\n"
      "Or configure with -D${_synthdiv_option}=OFF to leave them out; "
      "the program itself needs only a C++20 compiler, CMake, Ninja and Boost's headers.")
  endif()
endmacro()
