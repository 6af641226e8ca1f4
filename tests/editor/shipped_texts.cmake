# The shipped pages' links, and the commands, keys and programs the shipped texts name.
qs_test(qs_shipped_texts_tests GUI SOURCES shipped_texts_test.cpp LIBS qs_editor)
