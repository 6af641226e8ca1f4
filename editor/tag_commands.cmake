# The tag commands: the table and the runner that puts their texts into a page; their menu
# items, buttons and keyboard rules on the main window, with the window's dialog intake.
qs_library(qs_tag_commands CORE SOURCES
  tag_commands_table.h tag_commands_table.cpp
  tag_commands.h tag_commands.cpp
  LIBS qs_editor_core qs_platform)
qs_library(qs_editor_commands WIDGETS SOURCES
  tag_commands_ui.h tag_commands_ui.cpp
  intake_ui.h intake_ui.cpp
  LIBS qs_tag_commands qs_intake qs_msgdlg qs_platform)
