# The text, font, form, table, image, Netscape, script and server-side include tag rows.
find_package(Qt6 REQUIRED COMPONENTS Test)
qs_test(qs_tag_rows_tests SOURCES tag_rows_test.cpp LIBS qs_tag_commands)
qs_test(qs_tag_rows_window_tests GUI SOURCES tag_rows_ui_test.cpp LIBS qs_editor Qt6::Test)
