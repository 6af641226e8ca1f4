# What every dialog builds its form from: named controls, the dialog frame, rows of fields and
# buttons, radio groups, position bars, hints, the file chooser and the error box; and the common
# dialogs (colour, font, open, save) behind the runner that tests replace.
qs_library(qs_dialog_kit WIDGETS SOURCES
  dialog_kit.h dialog_kit.cpp
  common_dialogs.h
  LIBS qs_msgdlg qs_platform_widgets qs_platform)
