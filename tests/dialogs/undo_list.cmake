# The meter window and the undo list.
find_package(Qt6 REQUIRED COMPONENTS Test)
qs_test(qs_undo_list_tests GUI SOURCES undo_list_test.cpp LIBS qs_undo_list Qt6::Test)
qs_test(qs_meter_window_tests GUI SOURCES meter_window_test.cpp LIBS qs_meter_window)
