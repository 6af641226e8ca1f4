if(TARGET qs_secrets)
  qs_test(qs_secret_tests SOURCES secret_test.cpp LIBS qs_secrets)
endif()
