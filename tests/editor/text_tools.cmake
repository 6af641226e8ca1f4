# The text tools and the search without a display.
qs_test(qs_find_tests SOURCES find_test.cpp LIBS qs_text_tools)
qs_test(qs_text_tools_tests SOURCES text_tools_test.cpp LIBS qs_text_tools)
find_package(Qt6 REQUIRED COMPONENTS Test)
qs_test(qs_text_tools_window_tests GUI SOURCES text_tools_window_test.cpp LIBS qs_editor Qt6::Test)
