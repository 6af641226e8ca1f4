# The layout dialogs: the text import TForm17, the table designer TForm24, the frames dialog
# TForm30 and the colour list TForm27 (text colour): what each builds apart from the widgets,
# then the forms.
qs_library(qs_layout_dialogs_html CORE SOURCES
  text_import_html.h text_import_html.cpp
  table_designer_html.h table_designer_html.cpp
  frames_dialog_html.h frames_dialog_html.cpp
  colour_list_html.h colour_list_html.cpp
  LIBS qs_platform)
qs_library(qs_layout_dialogs WIDGETS SOURCES
  text_import.h text_import.cpp
  table_designer.h table_designer.cpp
  frames_dialog.h frames_dialog.cpp
  colour_list.h colour_list.cpp
  LIBS qs_layout_dialogs_html qs_dialog_kit qs_tag_dialogs_html qs_settings_dialog_files qs_handoff
       qs_handoff_clipboard qs_platform_widgets qs_meter qs_msgdlg qs_activation qs_editor_core)
