# ftpcmd: FTP engine commands from the command line (developer tool, not distributed).
add_executable(ftpcmd ftp_cmd.cpp)
target_compile_options(ftpcmd PRIVATE ${QS_WARNINGS})
target_link_libraries(ftpcmd PRIVATE qs_ftp_engine)
