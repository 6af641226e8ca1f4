# The main window creates the thumbnail, mail form, index page and guestbook wizards.
# (Named to come after quillst.cmake, whose qs_editor links them.)
target_link_libraries(qs_editor PUBLIC qs_wizards)
