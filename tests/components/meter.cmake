qs_test(qs_meter_logic_tests SOURCES meter_logic_test.cpp LIBS qs_meter_logic)
qs_test(qs_meter_tests GUI SOURCES meter_test.cpp LIBS qs_meter)
