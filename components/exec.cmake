# The program launcher.
qs_library(qs_exec CORE SOURCES exec.h exec.cpp)
