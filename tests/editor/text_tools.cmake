# The text tools and the search without a display.
qs_test(qs_find_tests SOURCES find_test.cpp LIBS qs_text_tools)
qs_test(qs_text_tools_tests SOURCES text_tools_test.cpp LIBS qs_text_tools)
