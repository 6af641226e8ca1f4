qs_test(qs_view_commands_tests GUI SOURCES view_commands_test.cpp LIBS qs_editor Qt6::Test)
target_compile_definitions(qs_view_commands_tests PRIVATE QS_RECORD_ARGS="$<TARGET_FILE:qs_record_args>")
add_dependencies(qs_view_commands_tests qs_record_args)
