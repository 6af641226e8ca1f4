# DDE client conversations over the in-process service registry.
qs_library(qs_dde CORE SOURCES dde_client.h dde_client.cpp)
