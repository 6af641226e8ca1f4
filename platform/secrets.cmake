# Password protection and the FTP site list that the editor and the FTP client share.
qs_library(qs_secrets CORE SOURCES secret_store.h secret_store.cpp site_list.h site_list.cpp
           LIBS qs_platform PkgConfig::SODIUM)
