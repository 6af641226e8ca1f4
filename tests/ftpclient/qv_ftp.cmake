# The FTP client program: its rules without a display.
qs_test(ftp_main_logic_test SOURCES ftp_main_logic_test.cpp LIBS qs_ftp_main_logic)
