# The image mapper's drawing and map lines without a display; the mapper, the map editor and
# the GIF, bitmap and AVI viewers on the offscreen platform.
qs_test(qs_image_mapper_logic_tests SOURCES image_mapper_logic_test.cpp LIBS qs_image_mapper_logic)
qs_test(qs_image_mapper_tests GUI SOURCES image_mapper_test.cpp damaged_pictures.h large_pictures.h LIBS qs_image_tools)
qs_test(qs_viewers_tests GUI SOURCES viewers_test.cpp damaged_pictures.h large_pictures.h LIBS qs_image_tools Qt6::Test)
qs_test(qs_image_tools_editor_tests GUI SOURCES image_mapper_editor_test.cpp LIBS qs_editor qs_image_tools)
