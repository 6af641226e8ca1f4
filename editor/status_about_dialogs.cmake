# The main window creates the bug report, Windows status, About and advice windows.
# (Named to come after quillst.cmake, which defines qs_editor.)
target_link_libraries(qs_editor PUBLIC qs_about_status_dialogs)
