# The FTP engine: parsers and tables, the command sequences under a scripted transport.
qs_test(ftp_parse_test SOURCES ftp_parse_test.cpp LIBS qs_ftp_engine)
qs_test(ftp_engine_test CORE SOURCES ftp_engine_test.cpp fake_transport.h LIBS qs_ftp_engine)
