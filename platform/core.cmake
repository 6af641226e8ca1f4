# The QtCore services of platform/: places, settings files, atomic writes, text codec,
# line files, system information and the clock.
qs_library(qs_platform CORE SOURCES
  app_paths.h app_paths.cpp
  clock.h clock.cpp
  file_filter.h file_filter.cpp
  atomic_file.h atomic_file.cpp
  bitmap_file.h
  picture_file.h
  ini_file.h ini_file.cpp
  line_file.h line_file.cpp
  sys_info.h sys_info.cpp
  text_codec.h text_codec.cpp)
