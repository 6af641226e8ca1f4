qs_bench(qs_editor_bench SOURCES editor_bench.cpp LIBS qs_editor)
