# QtTest drives mouse, keys and shortcuts as a desktop would.
find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
qs_test(qs_toggler_logic_tests SOURCES toggler_logic_test.cpp LIBS qs_toggler_logic)
qs_test(qs_toggler_tests GUI SOURCES toggler_test.cpp LIBS qs_toggler Qt6::Test)
