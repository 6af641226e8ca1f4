# The blotter panel: its painting and drag arithmetic (QtCore only), and the widget.
qs_library(qs_drag_blotter_geometry CORE SOURCES drag_blotter_geometry.h drag_blotter_geometry.cpp LIBS qs_colour_helpers)
qs_library(qs_drag_blotter WIDGETS SOURCES drag_blotter.h drag_blotter.cpp LIBS qs_drag_blotter_geometry qs_colour)
