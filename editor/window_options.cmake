# The window options: the switches' steps and the tips (QtCore only), and the switches, the
# tip dialog and SpeedButton26 on the main window.
qs_library(qs_window_options_core CORE SOURCES window_options.h window_options.cpp)
qs_library(qs_window_options WIDGETS SOURCES
  tip_dialog.h tip_dialog.cpp
  window_options_ui.h window_options_ui.cpp
  LIBS qs_window_options_core qs_editor_core qs_balloon qs_msgdlg qs_status_bar)
