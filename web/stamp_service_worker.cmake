# Writes the service worker from its template: each file it keeps with the
# SHA-256 digest of this build's copy, and a digest of them all as the
# cache's version.
#   cmake -DTEMPLATE=... -DOUTPUT=... -DFILES=a;b;c -P stamp_service_worker.cmake
set(digests "")
set(entries "")
list(SORT FILES)
foreach(file IN LISTS FILES)
  file(SHA256 ${file} digest)
  get_filename_component(name ${file} NAME)
  string(APPEND digests "${name} ${digest}\n")
  list(APPEND entries "  '${name}': '${digest}',")
  # The folder's own address serves the page.
  if(name STREQUAL "index.html")
    list(APPEND entries "  './': '${digest}',")
  endif()
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 PAGE_VERSION)
list(JOIN entries "\n" PAGE_FILES)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
