# The owner-drawn check boxes: press state machine and indicator geometry (no Qt), and widgets.
qs_library(qs_toggler_logic PURE SOURCES toggler_logic.h toggler_logic.cpp LIBS qs_colour_helpers)
qs_library(qs_toggler WIDGETS SOURCES toggler.h toggler.cpp LIBS qs_toggler_logic qs_colour)
