# The tag dialogs: the lines each one builds and the URL list file, then the forms on the
# offscreen platform, and three of them end to end on the editor's main window.
qs_test(qs_tag_dialogs_html_tests SOURCES
  colour_text_test.cpp
  body_dialog_html_test.cpp
  rule_dialog_html_test.cpp
  link_dialog_html_test.cpp
  list_dialog_html_test.cpp
  client_pull_html_test.cpp
  video_clip_html_test.cpp
  marquee_html_test.cpp
  LIBS qs_tag_dialogs_html)
qs_test(qs_url_list_file_tests CORE SOURCES url_list_file_test.cpp LIBS qs_tag_dialogs_html)
find_package(Qt6 REQUIRED COMPONENTS Test)
qs_test(qs_tag_dialog_form_tests GUI SOURCES
  tag_dialog_fixture.h
  body_dialog_test.cpp
  rule_dialog_test.cpp
  link_dialog_test.cpp
  url_list_dialog_test.cpp
  list_dialog_test.cpp
  client_pull_test.cpp
  video_clip_test.cpp
  marquee_dialog_test.cpp
  LIBS qs_tag_dialogs Qt6::Test)
qs_test(qs_tag_dialogs_editor_tests GUI SOURCES
  tag_dialog_fixture.h
  body_url_list_marquee_editor_test.cpp
  LIBS qs_editor qs_tag_dialogs Qt6::Test)
