# DDE client conversations over the in-process service registry, with the built-in services.
qs_library(qs_dde CORE SOURCES dde_client.h dde_client.cpp progman_service.h progman_service.cpp LIBS qs_platform)
