# quorvel_testpage_kiosk(TARGET PAGE_DIR): the kiosk with a test page embedded in place of the built page.
function(quorvel_testpage_kiosk target page_dir)
  string(MAKE_C_IDENTIFIER "${target}_page" function)
  quorvel_embed_assets(${function} DIR ${page_dir} FUNCTION ${function})
  add_executable(${target} ${CMAKE_SOURCE_DIR}/tests/fullstack/testpage_kiosk.cpp)
  target_compile_definitions(${target} PRIVATE QUORVEL_TEST_PAGE_FUNCTION=${function})
  target_link_libraries(${target} PRIVATE quorvel_lib quorvel_window_backend_gtk ${function})
  quorvel_strict(${target})
endfunction()
