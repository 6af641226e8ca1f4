# The tag dialogs TForm9 (body), TForm10 (rule), TForm11 (link), TForm15 (list), TForm19
# (client pull), TForm22 (video clip), TForm23 (marquee) and TForm42 (URL master): the lines
# they build and the URL list file apart from the widgets, then the forms.
qs_library(qs_tag_dialogs_html CORE SOURCES
  colour_text.h colour_text.cpp
  body_dialog_html.h body_dialog_html.cpp
  rule_dialog_html.h rule_dialog_html.cpp
  link_dialog_html.h link_dialog_html.cpp
  url_list_file.h url_list_file.cpp
  list_dialog_html.h list_dialog_html.cpp
  client_pull_html.h client_pull_html.cpp
  video_clip_html.h video_clip_html.cpp
  marquee_html.h marquee_html.cpp
  LIBS qs_platform qs_user_data qs_colour_helpers)
# What the tag dialogs and the image dialog share (gauged bar rows, the resource-type box,
# hand-off with its error box).
qs_library(qs_tag_dialog_parts WIDGETS SOURCES tag_dialog_parts.h tag_dialog_parts.cpp
  LIBS qs_dialog_kit qs_tag_dialogs_html qs_handoff qs_platform_widgets qs_msgdlg)
target_link_libraries(qs_image_dialog PUBLIC qs_tag_dialog_parts)
qs_library(qs_tag_dialogs WIDGETS SOURCES
  body_dialog.h body_dialog.cpp
  rule_dialog.h rule_dialog.cpp
  link_dialog.h link_dialog.cpp
  url_list_dialog.h url_list_dialog.cpp
  list_dialog.h list_dialog.cpp
  client_pull.h client_pull.cpp
  video_clip.h video_clip.cpp
  marquee_dialog.h marquee_dialog.cpp
  LIBS qs_tag_dialog_parts qs_tag_dialogs_html qs_handoff qs_handoff_clipboard qs_image_dialog
       qs_dialog_kit qs_settings_dialog_files qs_platform_widgets qs_meter qs_msgdlg qs_activation)
