# The main window's intake of dialog results (the rules apart from the window).
qs_library(qs_intake CORE SOURCES intake.h intake.cpp LIBS qs_editor_core qs_handoff)
