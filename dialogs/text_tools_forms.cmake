# The meter window of the strip tags command and the undo list.
qs_library(qs_meter_window WIDGETS SOURCES meter_window.h meter_window.cpp LIBS qs_meter)
qs_library(qs_undo_list WIDGETS SOURCES undo_list.h undo_list.cpp LIBS qs_handoff_clipboard)
