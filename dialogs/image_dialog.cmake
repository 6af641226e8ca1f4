# The image dialog TForm3 and the IMG line it builds (the line apart from the widgets).
qs_library(qs_image_dialog_html CORE SOURCES image_dialog_html.h image_dialog_html.cpp)
qs_library(qs_image_dialog WIDGETS SOURCES image_dialog.h image_dialog.cpp
  LIBS qs_image_dialog_html qs_handoff qs_platform_widgets qs_msgdlg)
