qs_test(qs_intake_tests SOURCES intake_test.cpp LIBS qs_intake)
