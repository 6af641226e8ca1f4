# The FTP engine: parsers and tables, the command sequences under a scripted transport.
qs_test(ftp_parse_test SOURCES ftp_parse_test.cpp LIBS qs_ftp_engine)
qs_test(ftp_engine_test CORE SOURCES ftp_engine_test.cpp fake_transport.h LIBS qs_ftp_engine)
# The pyftpdlib server that the tests start on loopback, built once for all of them.
qs_library(qs_test_ftp_server CORE SOURCES ftp_test_server.h ftp_test_server.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/temp_home.h)
# Against a real server: pyftpdlib started by the test on loopback.
qs_test(ftp_server_test CORE SOURCES ftp_server_test.cpp LIBS qs_ftp_engine qs_test_ftp_server)
# The socket layer on loopback.
qs_test(starsock_test CORE SOURCES starsock_test.cpp LIBS qs_ftp_engine)
# Against misbehaving servers scripted in the test.
qs_test(ftp_bad_server_test CORE SOURCES ftp_bad_server_test.cpp LIBS qs_ftp_engine)
# The command-line driver against the same server.
qs_test(ftp_tool_test CORE SOURCES ftp_tool_test.cpp LIBS qs_test_ftp_server)
target_compile_definitions(ftp_tool_test PRIVATE QS_FTPCMD="$<TARGET_FILE:ftpcmd>")
add_dependencies(ftp_tool_test ftpcmd)
