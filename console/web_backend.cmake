# The web backend: the frame writer's bytes to a terminal emulator in a page
# and its bytes back through the key decoder. Pure apart from the page, so it
# is built and tested natively too; the browser's page only by emscripten.
add_library(synthdiv_web_backend ${CMAKE_CURRENT_LIST_DIR}/web_backend.cc)
target_link_libraries(synthdiv_web_backend PUBLIC synthdiv_backends)

if(EMSCRIPTEN)
  add_library(synthdiv_browser_page ${CMAKE_CURRENT_LIST_DIR}/browser_page.cc)
  target_link_libraries(synthdiv_browser_page PUBLIC synthdiv_web_backend)
endif()

if(SYNTHDIV_TESTS)
  add_executable(web_backend_test ${CMAKE_CURRENT_LIST_DIR}/web_backend_test.cc)
  target_link_libraries(web_backend_test PRIVATE synthdiv_web_backend GTest::gtest_main)
  gtest_discover_tests(web_backend_test)
endif()
