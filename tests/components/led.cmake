qs_test(qs_led_logic_tests SOURCES led_layout_test.cpp LIBS qs_led_logic)
qs_test(qs_led_tests GUI SOURCES led_display_test.cpp LIBS qs_led)
