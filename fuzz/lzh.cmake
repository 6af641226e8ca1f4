# The ".CMP" codec on arbitrary streams and inputs.
qs_fuzz(qs_lzh_fuzz SOURCES lzh_fuzz.cpp LIBS qs_lzh CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/lzh)
