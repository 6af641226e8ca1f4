# Tests of the QtCore services of platform/.
qs_test(qs_platform_tests SOURCES
  platform_test_env.h
  app_paths_test.cpp
  atomic_file_test.cpp
  bitmap_file_test.cpp
  clock_test.cpp
  file_filter_test.cpp
  ini_file_test.cpp
  line_file_test.cpp
  round_trip_test.cpp
  sys_info_test.cpp
  text_codec_test.cpp
  LIBS qs_platform)
