# qs_cmp: compresses and expands ".CMP" files from the command line (a developer tool, not shipped).
add_executable(qs_cmp cmp_tool.cpp)
target_compile_options(qs_cmp PRIVATE ${QS_WARNINGS})
target_link_libraries(qs_cmp PRIVATE qs_lzh qs_platform)
