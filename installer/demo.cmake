# demo.cmp: the demo page, compressed by the project's own compressor into the distribution directory.
add_custom_command(OUTPUT ${QS_DIST_DIR}/demo.cmp
  COMMAND qs_cmp c ${CMAKE_CURRENT_SOURCE_DIR}/demo/demo.htm ${QS_DIST_DIR}/demo.cmp
  DEPENDS qs_cmp ${CMAKE_CURRENT_SOURCE_DIR}/demo/demo.htm
  COMMENT "dist: demo.cmp" VERBATIM)
add_custom_target(qs_demo_cmp ALL DEPENDS ${QS_DIST_DIR}/demo.cmp)
