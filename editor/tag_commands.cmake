# The tag commands: the table and the runner that puts their texts into a page.
qs_library(qs_tag_commands CORE SOURCES
  tag_commands_table.h tag_commands_table.cpp
  tag_commands.h tag_commands.cpp
  LIBS qs_editor_core qs_platform)
