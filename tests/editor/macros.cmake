# Macros, the user-tag list and stamp insertion: the logic without a display.
qs_test(qs_macro_tests SOURCES macro_test.cpp LIBS qs_macros_core)
