# Macros, the user-tag list and stamp insertion: the logic without a display.
qs_test(qs_macro_tests SOURCES macro_test.cpp LIBS qs_macros_core)
qs_test(qs_stamp_tests SOURCES stamp_test.cpp LIBS qs_macros_core)
find_package(Qt6 REQUIRED COMPONENTS Test)
qs_test(qs_macro_window_tests GUI SOURCES macro_window_test.cpp LIBS qs_editor Qt6::Test)
