# The transition-effect image: tile orders (no Qt) and the widget that plays them.
qs_library(qs_fx_image_order PURE SOURCES fx_image_order.h fx_image_order.cpp)
qs_library(qs_fx_image WIDGETS SOURCES fx_image.h fx_image.cpp LIBS qs_fx_image_order)
