# The text tools and the search, apart from the window (QtCore only).
qs_library(qs_text_tools CORE SOURCES
  text_tools.h text_tools.cpp
  find_replace.h find_replace.cpp
  LIBS qs_editor_core qs_platform)
# The text tools, the find and replace dialog and the search commands on the main window.
qs_library(qs_text_tools_ui WIDGETS SOURCES
  find_replace_dialog.h find_replace_dialog.cpp
  find_replace_ui.h find_replace_ui.cpp
  text_tools_ui.h text_tools_ui.cpp
  LIBS qs_text_tools qs_meter_window qs_undo_list qs_dialogs_spine qs_msgdlg qs_platform)
