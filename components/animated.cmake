# The frame animation TAnimated: frame rules apart from the widget, and frame strips drawn in code.
qs_library(qs_animated_frames PURE SOURCES animated_frames.h animated_frames.cpp)
qs_library(qs_animated WIDGETS SOURCES animated.h animated.cpp animated_art.h animated_art.cpp
  LIBS qs_animated_frames qs_colour_helpers)
