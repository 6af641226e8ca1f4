# Line files: any file read, one record put in place and read back.
qs_fuzz(line_file_fuzz SOURCES line_file_fuzz.cpp LIBS qs_platform CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/line_file)
# The picture readers' decoding of any bytes, for each extension.
qs_fuzz(picture_fuzz SOURCES picture_fuzz.cpp LIBS Qt6::Gui CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/picture)
