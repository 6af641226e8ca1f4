# The saving notice TForm26 with its two frame animations.
qs_library(qs_saving_popup WIDGETS SOURCES saving_popup.h saving_popup.cpp LIBS qs_animated)
