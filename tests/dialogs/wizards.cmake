# The pages the thumbnail, mail form, index page and guestbook wizards build.
qs_test(qs_wizard_pages_tests CORE SOURCES
  thumbnail_page_test.cpp
  mail_form_page_test.cpp
  index_wizard_page_test.cpp
  guestbook_page_test.cpp
  wizard_lines.h
  LIBS qs_wizard_pages)
find_package(Qt6 REQUIRED COMPONENTS Test)
qs_test(qs_wizard_form_tests GUI SOURCES
  tag_dialog_fixture.h
  wizard_form_fixture.h
  thumbnail_wizard_test.cpp
  mail_form_test.cpp
  index_wizard_test.cpp
  guestbook_test.cpp
  LIBS qs_wizards Qt6::Test)
