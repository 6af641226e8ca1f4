# The main window creates the body, rule, link, list, client pull, video clip, marquee and
# URL master dialogs. (Named to come after quillst.cmake, whose qs_editor links them.)
target_link_libraries(qs_editor PUBLIC qs_tag_dialogs)
