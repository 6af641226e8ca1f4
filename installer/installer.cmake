# The installer program (its target name avoids CMake's reserved "install"; the program is "install").
qs_library(qs_install_plan CORE SOURCES install_plan.h install_plan.cpp LIBS qs_platform)
qs_library(qs_installer WIDGETS SOURCES install_window.h install_window.cpp
           LIBS qs_install_plan qs_progman qs_meter qs_balloon qs_platform_widgets qs_platform)
qs_program(qs_install SOURCES main.cpp LIBS qs_installer qs_support_components)
set_target_properties(qs_install PROPERTIES OUTPUT_NAME install)
