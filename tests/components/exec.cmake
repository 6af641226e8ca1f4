add_executable(qs_record_args record_args.cpp)
qs_test(qs_exec_tests CORE SOURCES exec_test.cpp LIBS qs_exec)
target_compile_definitions(qs_exec_tests PRIVATE QS_RECORD_ARGS="$<TARGET_FILE:qs_record_args>")
add_dependencies(qs_exec_tests qs_record_args)
