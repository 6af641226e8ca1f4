# FTP throughput over loopback: the engine beside curl, against one pyftpdlib server.
qs_bench(qs_ftp_bench SOURCES ftp_bench.cpp ${PROJECT_SOURCE_DIR}/tests/ftpclient/ftp_test_server.cpp LIBS qs_ftp_engine)
target_compile_definitions(qs_ftp_bench PRIVATE QS_SOURCE_DIR_FALLBACK="${PROJECT_SOURCE_DIR}")
