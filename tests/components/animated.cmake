# The frame animation and its frame strips.
qs_test(qs_animated_tests GUI SOURCES animated_test.cpp LIBS qs_animated)
