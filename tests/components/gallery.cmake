# The component gallery under a private Xvfb, its screenshot kept in
# <build>/Testing/screenshots (or $QS_SCREENSHOT_DIR).
qs_test(qs_gallery_shot_tests SOURCES gallery_shot_test.cpp ${PROJECT_SOURCE_DIR}/tests/support/xvfb_server.h
  LIBS Qt6::Gui)
target_compile_definitions(qs_gallery_shot_tests PRIVATE
  QS_SCREENSHOT_DEFAULT="${CMAKE_BINARY_DIR}/Testing/screenshots" QS_GALLERY_PROGRAM="$<TARGET_FILE:qs_gallery>")
add_dependencies(qs_gallery_shot_tests qs_gallery)
