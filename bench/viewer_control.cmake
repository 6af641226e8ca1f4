# Loading into the viewer control and laying a long page out again on a resize.
qs_bench(viewer_control_bench SOURCES viewer_control_bench.cpp LIBS qs_viewer_control)
target_compile_definitions(viewer_control_bench PRIVATE QS_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
