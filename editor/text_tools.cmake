# The text tools and the search, apart from the window (QtCore only).
qs_library(qs_text_tools CORE SOURCES
  text_tools.h text_tools.cpp
  find_replace.h find_replace.cpp
  LIBS qs_editor_core qs_platform)
