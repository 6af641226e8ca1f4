# The owner-drawn check boxes in the settings dialog, the wizards and the viewers.
find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
qs_test(qs_dialog_check_box_tests GUI SOURCES settings_test_support.h check_boxes_test.cpp
        LIBS qs_settings_dialogs qs_wizards qs_image_tools Qt6::Test)
