qs_test(qs_colour_tests GUI SOURCES colour_test.cpp LIBS qs_colour)
