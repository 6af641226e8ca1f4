# The range control and rotary knob: range rules and knob arithmetic (no Qt), and the widgets.
qs_library(qs_rotary_knob_math PURE SOURCES rotary_knob_math.h rotary_knob_math.cpp)
qs_library(qs_rotary_knob WIDGETS SOURCES rotary_knob.h rotary_knob.cpp LIBS qs_rotary_knob_math qs_colour)
