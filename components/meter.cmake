# The progress meters: progress rules and geometry (no Qt), and the bar and pie widgets.
qs_library(qs_meter_logic PURE SOURCES meter_logic.h meter_logic.cpp LIBS qs_colour_helpers)
qs_library(qs_meter WIDGETS SOURCES meter.h meter.cpp LIBS qs_meter_logic qs_colour)
