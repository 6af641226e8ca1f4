qs_test(qs_dialogs_spine_tests GUI SOURCES spine_test.cpp LIBS qs_dialogs_spine)
