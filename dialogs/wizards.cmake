# The thumbnail, mail form, index page and guestbook wizards: the pages they build, apart from
# their widgets.
qs_library(qs_wizard_pages CORE SOURCES
  wizard_page_file.h wizard_page_file.cpp
  thumbnail_wizard_page.h thumbnail_wizard_page.cpp
  mail_form_page.h mail_form_page.cpp
  index_wizard_page.h index_wizard_page.cpp
  guestbook_page.h guestbook_page.cpp
  LIBS qs_platform)
