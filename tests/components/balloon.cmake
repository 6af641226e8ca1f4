qs_test(qs_balloon_geometry_tests SOURCES balloon_geometry_test.cpp LIBS qs_balloon_geometry)
find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
qs_test(qs_balloon_tests GUI SOURCES balloon_test.cpp LIBS qs_balloon Qt6::Test)
