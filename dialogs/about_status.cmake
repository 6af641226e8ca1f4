# The bug report and Windows status windows, with their texts apart from the widgets, and the
# About and advice windows.
qs_library(qs_system_report_texts CORE SOURCES
  bug_report_text.h bug_report_text.cpp
  win_status_text.h win_status_text.cpp
  LIBS qs_settings_dialog_files qs_platform)
qs_library(qs_about_status_dialogs WIDGETS SOURCES
  about_form_parts.h about_form_parts.cpp
  bug_report.h bug_report.cpp
  win_status.h win_status.cpp
  about_form.h about_form.cpp
  advice_form.h advice_form.cpp
  LIBS qs_system_report_texts qs_dialog_kit qs_msgdlg qs_drag_blotter qs_animated qs_activation)
