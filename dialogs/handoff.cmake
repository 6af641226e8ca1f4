# The pending flags, the hand-off file and the view request: how dialogs hand results to the editor.
qs_library(qs_handoff CORE SOURCES handoff.h handoff.cpp LIBS qs_platform)
