# Macros, the user-tag list and stamp insertion: the macro run, the stamp comment and the
# user-tag names apart from the window.
qs_library(qs_macros_core CORE SOURCES
  macros.h macros.cpp
  stamp_insert.h stamp_insert.cpp
  user_tags.h user_tags.cpp
  LIBS qs_editor_core qs_settings_dialog_files qs_platform)
