# Macros, the user-tag list and stamp insertion: the macro run, the stamp comment and the
# user-tag names apart from the window.
qs_library(qs_macros_core CORE SOURCES
  macros.h macros.cpp
  stamp_insert.h stamp_insert.cpp
  LIBS qs_editor_core qs_settings_dialog_files qs_platform)
# The commands on the main window, which they reach through editor_shell.h.
qs_library(qs_macros WIDGETS SOURCES
  macros_ui.h macros_ui.cpp
  user_tags_ui.h user_tags_ui.cpp
  LIBS qs_macros_core qs_file_commands qs_editor_commands qs_status_bar qs_settings_dialog_files)
