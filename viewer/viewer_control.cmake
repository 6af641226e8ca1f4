# The viewer control's arithmetic (anchors, packed positions, keys, help links), without widgets.
qs_library(qs_viewer_control_logic GUI
  SOURCES html_viewer_logic.h html_viewer_logic.cpp
  LIBS qs_viewer_core)

# THTMLViewer, the scrolling view over the core, and the three windows that host it.
qs_library(qs_viewer_control WIDGETS
  SOURCES html_viewer.h html_viewer.cpp
  LIBS qs_viewer_control_logic qs_viewer_qt qs_msgdlg qs_platform)
qs_library(qs_viewer_windows WIDGETS
  SOURCES viewer_windows.h viewer_windows.cpp
  LIBS qs_viewer_control qs_activation qs_view_request)
