# The picture readers' decoding of any bytes, for each extension.
qs_fuzz(picture_fuzz SOURCES picture_fuzz.cpp LIBS Qt6::Gui CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/picture)
