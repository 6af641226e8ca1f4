# The support components as one library that all three programs link: meters, check boxes,
# colour helpers, balloon hints and the LED display.
add_library(qs_support_components INTERFACE)
target_link_libraries(qs_support_components INTERFACE qs_meter qs_toggler qs_colour qs_balloon qs_led)
