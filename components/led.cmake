# The LED display: layout and segment tables (no Qt), and the widget. Any program may link it.
qs_library(qs_led_logic PURE SOURCES led_layout.h led_layout.cpp)
qs_library(qs_led WIDGETS SOURCES led_display.h led_display.cpp LIBS qs_led_logic qs_colour)
