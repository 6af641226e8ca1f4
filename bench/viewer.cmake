# The viewer's build and layout against QTextDocument on the same documents.
qs_bench(viewer_layout_bench SOURCES viewer_layout.cpp LIBS qs_viewer_qt)
