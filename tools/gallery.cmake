# The component gallery: every owner-drawn component in several states (a developer tool, built
# beside the other tools, never into the distribution directory).
add_executable(qs_gallery gallery.cpp)
target_compile_options(qs_gallery PRIVATE ${QS_WARNINGS})
target_link_libraries(qs_gallery PRIVATE qs_support_components)
