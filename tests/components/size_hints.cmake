# Every component kind inside Qt layouts.
qs_test(qs_component_size_tests GUI SOURCES size_hints_test.cpp
        LIBS qs_meter qs_toggler qs_rotary_knob qs_led qs_drag_blotter qs_balloon)
