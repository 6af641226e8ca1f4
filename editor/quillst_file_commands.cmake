# The file commands: their logic without widgets, and the commands on the main window.
# (Named to come after quillst.cmake, whose qs_editor links them.)
qs_library(qs_file_commands_core CORE SOURCES file_commands_logic.h file_commands_logic.cpp
  LIBS qs_editor_core qs_lzh_component qs_platform)
qs_library(qs_file_commands WIDGETS SOURCES
  file_commands.h file_commands.cpp
  file_commands_dialog.h file_commands_dialog.cpp
  LIBS qs_file_commands_core qs_saving_popup qs_dialogs_spine qs_msgdlg qs_status_bar)
target_link_libraries(qs_editor PUBLIC qs_file_commands)
