# The thumbnail, mail form, index page and guestbook wizards: the pages they build, apart from
# their widgets.
qs_library(qs_wizard_pages CORE SOURCES
  wizard_page_file.h wizard_page_file.cpp
  thumbnail_wizard_page.h thumbnail_wizard_page.cpp
  mail_form_page.h mail_form_page.cpp
  index_wizard_page.h index_wizard_page.cpp
  guestbook_page.h guestbook_page.cpp
  LIBS qs_platform)
# The four wizard forms.
qs_library(qs_wizards WIDGETS SOURCES
  wizard_form_parts.h wizard_form_parts.cpp
  thumbnail_wizard.h thumbnail_wizard.cpp
  mail_form.h mail_form.cpp
  index_wizard.h index_wizard.cpp
  guestbook.h guestbook.cpp
  LIBS qs_wizard_pages qs_dialog_kit qs_handoff qs_handoff_clipboard qs_platform_widgets
       qs_meter qs_toggler qs_rotary_knob qs_msgdlg qs_activation)
