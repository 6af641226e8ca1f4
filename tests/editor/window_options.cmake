qs_test(qs_window_options_tests SOURCES window_options_test.cpp LIBS qs_window_options_core)
qs_test(qs_window_options_window_tests GUI SOURCES window_options_window_test.cpp window_options_fixture.h
        LIBS qs_editor)
qs_test(qs_tips_tests GUI SOURCES tips_test.cpp window_options_fixture.h LIBS qs_editor)
