# The editor's logic without widgets: pages and their operations, settings read at start,
# the main window's layout.
qs_library(qs_editor_core CORE SOURCES
  editor_shell.h
  page_buffer.h page_buffer.cpp
  page_lines.h page_lines.cpp
  pages.h pages.cpp
  settings.h settings.cpp
  window_layout.h window_layout.cpp
  LIBS qs_platform)
# The file commands: their logic without widgets, and the commands on the main window.
qs_library(qs_file_commands_core CORE SOURCES file_commands_logic.h file_commands_logic.cpp
  LIBS qs_editor_core qs_lzh_component qs_platform)
qs_library(qs_file_commands WIDGETS SOURCES
  file_commands.h file_commands.cpp
  file_commands_dialog.h file_commands_dialog.cpp
  LIBS qs_file_commands_core qs_saving_popup qs_dialogs_spine qs_msgdlg qs_status_bar)
# The image mapper's menu item and button show its warning first.
qs_library(qs_image_mapper_command WIDGETS SOURCES image_mapper_command.h image_mapper_command.cpp
  LIBS qs_editor_commands qs_msgdlg)
# The main window, the memo adaptor, the form list and the start-up. The window builds its
# commands (the libraries of the other fragments here) and the form list creates every dialog
# and window of the editor; CMake resolves the names however the fragments are ordered.
qs_library(qs_editor WIDGETS SOURCES
  memo_page_buffer.h memo_page_buffer.cpp
  main_window.h main_window.cpp
  tool_glyphs.h tool_glyphs.cpp
  form_registry.h form_registry.cpp
  startup.h startup.cpp
  LIBS qs_editor_core qs_status_bar qs_msgdlg qs_exec qs_colour qs_activation qs_dialogs_spine qs_fx_image_order
       # commands
       qs_file_commands qs_editor_commands qs_text_tools_ui qs_macros qs_view_commands qs_window_options
       qs_image_mapper_command
       # settings, stamp-file, template, user-tag and macro dialogs
       qs_settings_dialogs
       # bug report, Windows status, About and advice windows
       qs_about_status_dialogs
       # the image dialog; body, rule, link, list, client pull, video clip, marquee and URL master
       qs_image_dialog qs_tag_dialogs
       # text import, table designer, frames dialog and colour list
       qs_layout_dialogs
       # thumbnail, mail form, index page and guestbook wizards
       qs_wizards
       # the image mapper, the map editor and the GIF, bitmap and AVI viewers
       qs_image_tools
       # preview, help and information windows; the balloon hints BalloonHint1
       qs_viewer_windows qs_balloon)
qs_program(quillst SOURCES main.cpp LIBS qs_editor qs_support_components)
