qs_test(qs_progman_tests SOURCES progman_test.cpp LIBS qs_progman)
