# Run by cpack once the files to package are staged, before it builds the
# .deb: what a Debian package holds beyond what `cmake --install` puts in
# place. gzip -9n: best compression and no time stamp, so that the same
# sources give the same package.
set(root "${CPACK_TEMPORARY_DIRECTORY}/usr")
set(doc "${root}/share/doc/synthdiv")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "debian package: `${ARGN}` failed")
  endif()
endfunction()

# The compiler's version notes serve no one at run time.
run(${CPACK_SYNTHDIV_OBJCOPY} --remove-section=.comment --remove-section=.note "${root}/bin/synthdiv")

run(gzip -9nf "${root}/share/man/man1/synthdiv.1")

file(MAKE_DIRECTORY "${doc}" "${root}/share/lintian/overrides")
file(COPY_FILE "${CPACK_SYNTHDIV_DEBIAN_FILES}/copyright" "${doc}/copyright")
file(COPY_FILE "${CPACK_SYNTHDIV_DEBIAN_FILES}/changelog.Debian" "${doc}/changelog.Debian")
run(gzip -9nf "${doc}/changelog.Debian")
file(COPY_FILE "${CPACK_SYNTHDIV_DEBIAN_FILES}/lintian-overrides" "${root}/share/lintian/overrides/synthdiv")
