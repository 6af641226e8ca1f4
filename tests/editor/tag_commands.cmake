find_package(Qt6 REQUIRED COMPONENTS Test)
qs_test(qs_tag_commands_tests SOURCES tag_commands_test.cpp LIBS qs_tag_commands)
qs_test(qs_tag_commands_ui_tests GUI SOURCES tag_commands_ui_test.cpp LIBS qs_editor_commands qs_status_bar Qt6::Test)
