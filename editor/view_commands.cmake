# Viewing, browser and FTP-client launch, help and print dialogs.
qs_library(qs_view_commands WIDGETS SOURCES view_commands.h view_commands.cpp
           LIBS qs_editor_core qs_exec qs_dde qs_view_request qs_viewer_windows qs_platform Qt6::PrintSupport)
