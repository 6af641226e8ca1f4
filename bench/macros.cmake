# A macro run over a long page beside QString::replace on the whole text.
qs_bench(qs_macro_bench SOURCES macro_bench.cpp LIBS qs_macros qs_editor)
