# Line files: a record put into arbitrary bytes, every other record kept.
qs_fuzz(qs_line_file_fuzz SOURCES line_file_fuzz.cpp LIBS qs_platform CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/line_file)
