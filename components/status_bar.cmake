# The status bar and its box gauge; the gauge's arithmetic links no Qt.
qs_library(qs_win95_gauge_geometry PURE SOURCES win95_gauge_geometry.h win95_gauge_geometry.cpp)
qs_library(qs_status_bar WIDGETS SOURCES win95_gauge.h win95_gauge.cpp status_bar.h status_bar.cpp
  LIBS qs_win95_gauge_geometry qs_msgdlg)
