# The text import, table designer, frames dialog and colour list: what each builds, the forms
# on the offscreen platform, and the four end to end on the editor's main window.
qs_test(qs_layout_dialogs_html_tests SOURCES
  text_import_html_test.cpp
  table_designer_html_test.cpp
  frames_colour_list_html_test.cpp
  LIBS qs_layout_dialogs_html)
find_package(Qt6 REQUIRED COMPONENTS Test)
qs_test(qs_layout_dialogs_form_tests GUI SOURCES
  tag_dialog_fixture.h
  text_import_test.cpp
  table_designer_test.cpp
  frames_colour_list_test.cpp
  LIBS qs_layout_dialogs Qt6::Test)
qs_test(qs_layout_dialogs_editor_tests GUI SOURCES
  tag_dialog_fixture.h
  layout_dialogs_editor_test.cpp
  LIBS qs_editor qs_layout_dialogs Qt6::Test)
# The tag dialogs of both libraries as windows driven by mouse and keyboard.
qs_test(qs_tag_dialog_window_tests GUI SOURCES
  tag_dialog_fixture.h
  tag_dialog_window_test.cpp
  LIBS qs_tag_dialogs qs_layout_dialogs qs_meter Qt6::Test)
