# Per-user copies of the data files the program ships (macro.dat, url.dat), seeded on first use.
qs_library(qs_user_data CORE SOURCES user_data_file.h user_data_file.cpp LIBS qs_platform)
