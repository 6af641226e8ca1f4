# The pending flags, the hand-off file and the view request: how dialogs hand results to the editor.
qs_library(qs_handoff CORE SOURCES handoff.h handoff.cpp LIBS qs_platform qs_view_request)
# The clipboard route of the same hand-off.
qs_library(qs_handoff_clipboard GUI SOURCES handoff_clipboard.h handoff_clipboard.cpp LIBS qs_handoff)
