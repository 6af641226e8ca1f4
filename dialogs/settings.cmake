# The settings, stamp-file, template, user-tag and macro dialogs: the files they write apart
# from their widgets, and the forms.
qs_library(qs_settings_dialog_files CORE SOURCES
  settings_dialog_unset.h
  settings_dialog_file.h settings_dialog_file.cpp
  settings_dialog_sites.h settings_dialog_sites.cpp
  stamp_dialog_text.h stamp_dialog_text.cpp
  template_dialog_text.h template_dialog_text.cpp
  user_tag_file.h user_tag_file.cpp
  macro_file.h macro_file.cpp
  LIBS qs_platform qs_secrets qs_user_data)
qs_library(qs_settings_dialogs WIDGETS SOURCES
  settings_dialog.h settings_dialog.cpp
  stamp_dialog.h stamp_dialog.cpp
  template_dialog.h template_dialog.cpp
  user_tag_dialog.h user_tag_dialog.cpp
  macro_list_dialog.h macro_list_dialog.cpp
  LIBS qs_dialog_kit qs_settings_dialog_files qs_msgdlg qs_meter qs_toggler qs_colour qs_activation qs_platform_widgets)
