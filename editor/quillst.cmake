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
# The main window, the memo adaptor, the form list and the start-up.
qs_library(qs_editor WIDGETS SOURCES
  memo_page_buffer.h memo_page_buffer.cpp
  main_window.h main_window.cpp
  tool_glyphs.h tool_glyphs.cpp
  form_registry.h form_registry.cpp
  startup.h startup.cpp
  LIBS qs_editor_core qs_status_bar qs_msgdlg qs_exec qs_colour qs_activation qs_dialogs_spine qs_fx_image_order)
qs_program(quillst SOURCES main.cpp LIBS qs_editor qs_support_components)
