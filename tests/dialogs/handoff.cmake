qs_test(qs_handoff_tests SOURCES handoff_test.cpp LIBS qs_handoff)
qs_test(qs_handoff_clipboard_tests GUI SOURCES handoff_clipboard_test.cpp LIBS qs_handoff_clipboard)
