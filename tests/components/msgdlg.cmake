qs_test(qs_msgdlg_tests GUI SOURCES msgdlg_test.cpp LIBS qs_msgdlg)
