qs_bench(qs_replace_all_bench SOURCES replace_all_bench.cpp LIBS qs_editor)
