qs_test(qs_handoff_tests SOURCES handoff_test.cpp LIBS qs_handoff)
