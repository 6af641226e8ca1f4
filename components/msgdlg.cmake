# The message and input dialog components (the line-marker rule apart from the boxes) and the
# common dialogs behind their runner.
qs_library(qs_msgdlg_text CORE SOURCES message_dialog_text.h message_dialog_text.cpp)
qs_library(qs_msgdlg WIDGETS SOURCES message_dialog.h message_dialog.cpp input_dialog.h input_dialog.cpp
  common_dialogs.h common_dialogs.cpp LIBS qs_msgdlg_text qs_platform)
