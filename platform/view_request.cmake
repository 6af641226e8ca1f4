# The view request that the editor hands to its preview window.
qs_library(qs_view_request CORE SOURCES view_request.h view_request.cpp LIBS qs_platform)
