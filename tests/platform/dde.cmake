qs_test(qs_dde_tests SOURCES dde_test.cpp LIBS qs_dde)
