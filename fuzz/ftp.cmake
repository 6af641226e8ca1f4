# The FTP client's reply and listing parsers on whatever a server may send.
qs_fuzz(ftp_reply_fuzz SOURCES ftp_reply_fuzz.cpp LIBS qs_ftp_engine CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/ftp)
