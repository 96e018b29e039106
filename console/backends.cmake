# The backends: the terminal (raw mode, signals, frames drawn as diffs) and
# the headless one (snapshots as plain text), with the key decoder and the
# code page 437 glyph table they share. Included by console/CMakeLists.txt.
add_library(synthdiv_backends
  ${CMAKE_CURRENT_LIST_DIR}/cp437.cc
  ${CMAKE_CURRENT_LIST_DIR}/glyph_encoding.cc
  ${CMAKE_CURRENT_LIST_DIR}/codeset.cc
  ${CMAKE_CURRENT_LIST_DIR}/key_decoder.cc
  ${CMAKE_CURRENT_LIST_DIR}/frame_writer.cc
  ${CMAKE_CURRENT_LIST_DIR}/fd_io.cc
  ${CMAKE_CURRENT_LIST_DIR}/key_reader.cc
  ${CMAKE_CURRENT_LIST_DIR}/terminal_modes.cc
  ${CMAKE_CURRENT_LIST_DIR}/signal_watch.cc
  ${CMAKE_CURRENT_LIST_DIR}/terminal_backend.cc
  ${CMAKE_CURRENT_LIST_DIR}/headless_backend.cc)
target_link_libraries(synthdiv_backends PUBLIC synthdiv_console)

if(SYNTHDIV_TESTS)
  foreach(test IN ITEMS cp437_test codeset_test glyph_encoding_test key_decoder_test frame_writer_test headless_backend_test terminal_backend_test)
    add_executable(${test} ${CMAKE_CURRENT_LIST_DIR}/${test}.cc)
    target_link_libraries(${test} PRIVATE synthdiv_backends GTest::gtest_main)
    gtest_discover_tests(${test})
  endforeach()
endif()
