# The main window creates the text import, table designer, frames dialog and colour list.
# (Named to come after quillst.cmake, whose qs_editor links them.)
target_link_libraries(qs_editor PUBLIC qs_layout_dialogs)
