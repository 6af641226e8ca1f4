# The FTP client program: its rules without a display.
qs_test(ftp_main_logic_test SOURCES ftp_main_logic_test.cpp LIBS qs_ftp_main_logic)
# The main window on the offscreen platform, its engine over the scripted transport.
qs_test(ftp_main_window_test GUI SOURCES ftp_main_window_test.cpp fake_transport.h LIBS qs_ftp_main Qt6::Test)
# The site picker over site lists written as the settings dialog writes them, and odd ones.
qs_test(site_picker_test GUI SOURCES site_picker_test.cpp LIBS qs_ftp_main)
# The real input dialog, message box and filter text behind the replaceable boxes.
qs_test(ftp_main_boxes_test GUI SOURCES ftp_main_boxes_test.cpp LIBS qs_ftp_main)
# The main window against pyftpdlib on loopback, started and stopped by the test.
qs_test(qv_ftp_server_test GUI SOURCES qv_ftp_server_test.cpp LIBS qs_ftp_main qs_test_ftp_server Qt6::Test)
