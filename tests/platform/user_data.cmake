qs_test(qs_user_data_tests SOURCES user_data_test.cpp LIBS qs_user_data)
