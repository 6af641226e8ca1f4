# The editor on a private Xvfb: the installed program starts, every menu opens and every dialog
# shows once, with screenshots in <build>/Testing/screenshots/editor_walk (or $QS_SCREENSHOT_DIR).
# Its own main starts the X server, so it is not a qs_test.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(qs_xvfb_walk_tests xvfb_walk_test.cpp ${PROJECT_SOURCE_DIR}/tests/support/xvfb_server.h modal_cancel.h
               shown_windows.h)
target_compile_options(qs_xvfb_walk_tests PRIVATE ${QS_WARNINGS})
target_include_directories(qs_xvfb_walk_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(qs_xvfb_walk_tests PRIVATE GTest::gtest qs_editor Qt6::Test)
target_compile_definitions(qs_xvfb_walk_tests PRIVATE
  QS_SCREENSHOT_DEFAULT="${CMAKE_BINARY_DIR}/Testing/screenshots/editor_walk")
add_dependencies(qs_xvfb_walk_tests quillst)
add_test(NAME qs_xvfb_walk_tests COMMAND qs_xvfb_walk_tests)
set_tests_properties(qs_xvfb_walk_tests PROPERTIES TIMEOUT 180
  ENVIRONMENT "QS_DIST_DIR=${QS_DIST_DIR};QS_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
