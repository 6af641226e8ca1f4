# When a form's activation handler runs (every form of the editor uses it).
qs_library(qs_activation WIDGETS SOURCES activation.h activation.cpp)
