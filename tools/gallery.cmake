# The component gallery: every owner-drawn component in several states (a developer tool).
qs_program(qs_gallery SOURCES gallery.cpp LIBS qs_support_components)
