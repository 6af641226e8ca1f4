# The main window creates the image mapper, the map editor and the GIF, bitmap and AVI
# viewers; the mapper's menu item and button show its warning first. (Named to come after
# quillst.cmake, which defines qs_editor.)
qs_library(qs_image_mapper_command WIDGETS SOURCES image_mapper_command.h image_mapper_command.cpp
  LIBS qs_editor_commands qs_msgdlg)
target_link_libraries(qs_editor PUBLIC qs_image_tools qs_image_mapper_command)
