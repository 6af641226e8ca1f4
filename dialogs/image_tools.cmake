# The image mapper Timagemap, the map editor TForm41 and the picture and clip viewers TForm39
# (GIF), TForm40 (bitmaps) and TForm45 (AVI): the mapper's drawing and map lines and the map
# editor's file apart from the widgets, then the forms.
qs_library(qs_image_mapper_logic CORE SOURCES image_mapper_logic.h image_mapper_logic.cpp)
qs_library(qs_map_editor_file CORE SOURCES map_editor_file.h map_editor_file.cpp LIBS qs_platform)
qs_library(qs_image_tools WIDGETS SOURCES
  bitmap_viewer_parts.h bitmap_viewer_parts.cpp
  image_mapper.h image_mapper.cpp
  map_editor.h map_editor.cpp
  gif_viewer.h gif_viewer.cpp
  bitmap_viewer.h bitmap_viewer.cpp
  avi_viewer_player.h avi_viewer_player.cpp
  avi_viewer.h avi_viewer.cpp
  LIBS qs_image_mapper_logic qs_map_editor_file qs_dialog_kit qs_settings_dialog_files qs_fx_image qs_msgdlg
       qs_toggler qs_activation qs_platform_widgets qs_platform Qt6::Multimedia Qt6::MultimediaWidgets)
