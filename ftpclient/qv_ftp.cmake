# The qv_ftp program: the window's rules and the text-editor lookup (QtCore), the windows, and
# the program itself in the distribution directory.
qs_library(qs_ftp_main_logic CORE SOURCES ftp_main_logic.h ftp_main_logic.cpp ftp_main_viewer.h ftp_main_viewer.cpp
  LIBS qs_ftp_engine qs_platform qs_exec)
qs_library(qs_ftp_main WIDGETS SOURCES
  ftp_main.h ftp_main.cpp ftp_main_boxes.h ftp_main_boxes.cpp
  ftp_input.h ftp_input.cpp site_picker.h site_picker.cpp
  LIBS qs_ftp_main_logic qs_ftp_engine qs_led qs_balloon qs_msgdlg qs_exec qs_secrets qs_platform_widgets)
qs_program(qv_ftp SOURCES qv_ftp_main.cpp LIBS qs_ftp_main qs_support_components)
