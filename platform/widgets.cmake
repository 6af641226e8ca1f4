# Stand-ins for the class library's controls without a Qt twin (file-system lists, GIF box, gauge).
qs_library(qs_filesystem_lists CORE SOURCES widgets/file_system_lists.h widgets/file_system_lists.cpp LIBS qs_platform)
qs_library(qs_platform_widgets WIDGETS SOURCES
  widgets/file_system_controls.h widgets/file_system_controls.cpp
  widgets/gif_box.h widgets/gif_box.cpp
  widgets/gauge.h widgets/gauge.cpp
  LIBS qs_filesystem_lists qs_platform)
