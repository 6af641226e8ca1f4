qs_test(qs_fx_image_order_tests SOURCES fx_image_order_test.cpp LIBS qs_fx_image_order)
qs_test(qs_fx_image_tests GUI SOURCES fx_image_test.cpp LIBS qs_fx_image)
