# The settings, stamp-file, template, user-tag and macro dialogs.
qs_test(qs_settings_file_tests SOURCES settings_test_support.h settings_file_test.cpp LIBS qs_settings_dialog_files)
qs_test(qs_settings_editor_read_tests SOURCES settings_test_support.h settings_editor_read_test.cpp
        LIBS qs_settings_dialog_files qs_editor_core)
