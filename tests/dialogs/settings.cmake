# The settings, stamp-file, template, user-tag and macro dialogs.
find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
qs_test(qs_settings_file_tests SOURCES settings_test_support.h settings_file_test.cpp LIBS qs_settings_dialog_files)
qs_test(qs_settings_editor_read_tests SOURCES settings_test_support.h settings_editor_read_test.cpp
        LIBS qs_settings_dialog_files qs_editor_core)
qs_test(qs_stamp_dialog_tests GUI SOURCES stamp_test.cpp LIBS qs_settings_dialogs)
qs_test(qs_template_dialog_tests GUI SOURCES template_test.cpp LIBS qs_settings_dialogs)
qs_test(qs_user_tag_dialog_tests GUI SOURCES user_tag_test.cpp LIBS qs_settings_dialogs Qt6::Test)
qs_test(qs_macro_dialog_tests GUI SOURCES macro_test.cpp LIBS qs_settings_dialogs)
qs_test(qs_settings_sites_tests SOURCES settings_sites_test.cpp LIBS qs_settings_dialog_files)
qs_test(qs_settings_dialog_tests GUI SOURCES settings_test_support.h settings_dialog_test.cpp
        LIBS qs_settings_dialogs Qt6::Test)
