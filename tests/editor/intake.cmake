find_package(Qt6 REQUIRED COMPONENTS Test)
qs_test(qs_intake_tests SOURCES intake_test.cpp LIBS qs_intake)
qs_test(qs_intake_window_tests GUI SOURCES intake_window_test.cpp LIBS qs_editor_commands qs_image_dialog qs_activation qs_status_bar qs_editor Qt6::Test)
