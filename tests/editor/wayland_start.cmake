# The installed editor starting on a private headless Wayland compositor (skipped without one).
qs_test(qs_wayland_start_tests CORE SOURCES wayland_start_test.cpp)
add_dependencies(qs_wayland_start_tests quillst)
