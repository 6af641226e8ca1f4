# The splash window and the info screen, which the editor's start-up and page operations use.
qs_library(qs_dialogs_spine WIDGETS SOURCES
  program_version.h
  splash_form.h splash_form.cpp
  info_screen.h info_screen.cpp
  LIBS qs_status_bar)
