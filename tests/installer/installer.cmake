qs_test(qs_install_plan_tests SOURCES install_plan_test.cpp LIBS qs_install_plan)
qs_test(qs_install_window_tests GUI SOURCES install_window_test.cpp LIBS qs_installer)
# The whole install needs every program and data file in the distribution directory.
qs_test(qs_whole_install_tests GUI SOURCES whole_install_test.cpp
        LIBS qs_installer qs_viewer_windows qs_user_data)
add_dependencies(qs_whole_install_tests quillst qv_ftp qs_imlib221 qs_data qs_demo_cmp)
