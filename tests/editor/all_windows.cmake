# Every window of the three programs on three screens: 1024x768, 2560x1600 at scale 2 and
# 1280x1024 with a 144 DPI font (the offscreen platform reads its screen from a file).
qs_test(qs_all_windows_tests GUI SOURCES all_windows_test.cpp modal_cancel.h shown_windows.h
        LIBS qs_editor qs_ftp_main qs_installer Qt6::Test)
set(qs_screens ${PROJECT_SOURCE_DIR}/tests/editor/screens)
set(qs_dirs "QS_DIST_DIR=${QS_DIST_DIR};QS_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
set_tests_properties(qs_all_windows_tests PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${qs_screens}/1024x768.json;${qs_dirs}")
add_test(NAME qs_all_windows_scale2_tests COMMAND qs_all_windows_tests)
set_tests_properties(qs_all_windows_scale2_tests PROPERTIES TIMEOUT 300 ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${qs_screens}/2560x1600.json;QT_SCALE_FACTOR=2;${qs_dirs}")
add_test(NAME qs_all_windows_dpi144_tests COMMAND qs_all_windows_tests)
set_tests_properties(qs_all_windows_dpi144_tests PROPERTIES TIMEOUT 300 ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${qs_screens}/1280x1024.json;QT_FONT_DPI=144;${qs_dirs}")
