# The ".CMP" codec (pure C++), and the compressor component that feeds it through events.
qs_library(qs_lzh PURE SOURCES lzh_codec.h lzh_codec.cpp lzh_huffman.h)
qs_library(qs_lzh_component CORE SOURCES lzh_compressor.h lzh_compressor.cpp LIBS qs_lzh)
