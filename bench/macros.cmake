# A macro run over a long page, on the plain model and in the shown main window, beside
# QString::replace on the whole text.
qs_bench(qs_macro_bench SOURCES macro_bench.cpp LIBS qs_macros qs_editor)
