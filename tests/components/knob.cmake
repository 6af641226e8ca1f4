qs_test(qs_knob_math_tests SOURCES knob_math_test.cpp LIBS qs_rotary_knob_math)
qs_test(qs_knob_tests GUI SOURCES knob_test.cpp LIBS qs_rotary_knob Qt6::Test)
