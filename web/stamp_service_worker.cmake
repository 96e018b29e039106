# Writes the service worker from its template: the list of files it keeps
# and a digest of their contents as the cache's version.
#   cmake -DTEMPLATE=... -DOUTPUT=... -DFILES=a;b;c -P stamp_service_worker.cmake
set(digests "")
set(names "")
list(SORT FILES)
foreach(file IN LISTS FILES)
  file(SHA256 ${file} digest)
  get_filename_component(name ${file} NAME)
  string(APPEND digests "${name} ${digest}\n")
  list(APPEND names "'${name}'")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 PAGE_VERSION)
list(JOIN names ", " PAGE_FILES)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
