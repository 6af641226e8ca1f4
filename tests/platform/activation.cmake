qs_test(qs_activation_tests GUI SOURCES activation_test.cpp LIBS qs_activation)
