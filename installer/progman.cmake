# The Program Manager conversation.
qs_library(qs_progman CORE SOURCES progman.h progman.cpp LIBS qs_dde)
