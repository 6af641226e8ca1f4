# The drawn components on a screen of scale 2.
qs_test(qs_crisp_tests GUI SOURCES crisp_test.cpp LIBS qs_meter qs_toggler)
set_tests_properties(qs_crisp_tests PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2;QS_DIST_DIR=${QS_DIST_DIR};QS_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
