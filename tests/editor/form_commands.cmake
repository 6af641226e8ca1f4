# The forms after a real start-up: the registry, the commands that open forms, the shortcuts.
find_package(Qt6 REQUIRED COMPONENTS Test)
qs_test(qs_form_commands_tests GUI SOURCES form_commands_test.cpp LIBS qs_editor Qt6::Test)
