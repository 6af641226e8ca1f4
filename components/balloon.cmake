# Balloon hints: size, placement, shape and cancel rule (no Qt), and the balloon window.
qs_library(qs_balloon_geometry PURE SOURCES balloon_geometry.h balloon_geometry.cpp LIBS qs_colour_helpers)
qs_library(qs_balloon WIDGETS SOURCES balloon.h balloon.cpp LIBS qs_balloon_geometry qs_colour)
