# The file commands: their logic, and the commands end to end on the main window.
qs_test(qs_file_commands_logic_tests SOURCES file_commands_logic_test.cpp LIBS qs_file_commands_core)
find_package(Qt6 REQUIRED COMPONENTS Test)
qs_test(qs_file_commands_tests GUI SOURCES file_commands_test.cpp LIBS qs_editor Qt6::Test)
# Sequences of file commands on the real main window with the real dialogs; opens the shipped demo.cmp.
qs_test(qs_page_files_window_tests GUI SOURCES page_files_window_test.cpp LIBS qs_editor Qt6::Test)
add_dependencies(qs_page_files_window_tests qs_demo_cmp)
# Commands that must neither lose a page nor write over a file unseen, on the real main window.
qs_test(qs_page_guard_window_tests GUI SOURCES page_guard_window_test.cpp LIBS qs_editor Qt6::Test)
