# Colour values: tone arithmetic (no Qt) and the system colours against the Qt palette.
qs_library(qs_colour_helpers PURE SOURCES colour_helpers.h colour_helpers.cpp colour_canvas_types.h)
qs_library(qs_colour GUI SOURCES colour_system.h colour_system.cpp colour_canvas.h LIBS qs_colour_helpers)
