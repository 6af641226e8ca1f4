qs_test(qs_balloon_geometry_tests SOURCES balloon_geometry_test.cpp LIBS qs_balloon_geometry)
qs_test(qs_balloon_tests GUI SOURCES balloon_test.cpp LIBS qs_balloon)
