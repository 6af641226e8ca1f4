# The ".CMP" codec beside zlib and Debian's lha decoder.
find_package(ZLIB REQUIRED)
qs_bench(qs_lzh_bench SOURCES lzh_bench.cpp LIBS qs_lzh ZLIB::ZLIB)
