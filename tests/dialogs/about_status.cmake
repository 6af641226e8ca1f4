# The bug report, Windows status, About, advice and splash windows.
qs_test(qs_system_report_tests SOURCES bug_report_test_support.h bug_report_test.cpp win_status_text_test.cpp
        LIBS qs_system_report_texts)
qs_test(qs_bug_report_form_tests GUI SOURCES bug_report_test_support.h bug_report_form_test.cpp
        LIBS qs_about_status_dialogs)
qs_test(qs_win_status_tests GUI SOURCES win_status_test.cpp LIBS qs_about_status_dialogs)
qs_test(qs_about_advice_splash_tests GUI SOURCES about_test.cpp advice_test.cpp splash_test.cpp
        LIBS qs_about_status_dialogs qs_dialogs_spine Qt6::Test)
