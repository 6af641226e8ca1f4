# The FTP engine, its data connection and the socket layer: QtCore only, no widgets.
qs_library(qs_ftp_engine CORE SOURCES
  winsock.h winsock.cpp starsock.h starsock.cpp
  ftp_types.h ftp_transport.h ftp_reply.h ftp_reply.cpp ftp_listing.h ftp_listing.cpp
  ftp_data.h ftp_data.cpp ftp.h ftp.cpp ftp_runner.h ftp_runner.cpp
  LIBS qs_platform)
