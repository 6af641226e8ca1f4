# html_layout: prints how the viewer lays an HTML file out (a developer tool, not shipped).
add_executable(html_layout html_layout.cpp)
target_compile_options(html_layout PRIVATE ${QS_WARNINGS})
target_link_libraries(html_layout PRIVATE qs_viewer_qt)
