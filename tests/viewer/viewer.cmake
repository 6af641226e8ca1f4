qs_test(viewer_html_reader_test SOURCES html_reader_test.cpp LIBS qs_viewer_core)
qs_test(viewer_document_builder_test SOURCES document_builder_test.cpp viewer_test_support.h LIBS qs_viewer_core)
qs_test(viewer_layout_test SOURCES layout_test.cpp viewer_test_support.h LIBS qs_viewer_core)
qs_test(viewer_painting_test SOURCES painting_test.cpp viewer_test_support.h LIBS qs_viewer_core)
qs_test(viewer_images_test CORE SOURCES images_test.cpp viewer_test_support.h ../dialogs/large_pictures.h LIBS qs_viewer_core qs_viewer_pcx)
add_dependencies(viewer_images_test qs_imlib221)
qs_test(viewer_qt_adaptors_test GUI SOURCES qt_adaptors_test.cpp viewer_test_support.h LIBS qs_viewer_qt)
# The layout tool prints the title, the sections and their lines.
add_test(NAME viewer_html_layout_tool COMMAND html_layout --width 200 ${PROJECT_SOURCE_DIR}/fuzz/corpus/viewer/basic.htm)
set_tests_properties(viewer_html_layout_tool PROPERTIES
  PASS_REGULAR_EXPRESSION "title: T & t\nbase: file:///tmp/\nheight: 162 in 10 sections\n.*  x=96 h=16 \\+0 -0 \"mid\"")
# The words of small pages and of real pages in corpus/ against the words a browser shows.
qs_test(viewer_browser_words_test SOURCES browser_words_test.cpp viewer_test_support.h LIBS qs_viewer_core)
