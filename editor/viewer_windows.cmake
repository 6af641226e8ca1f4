# The preview, help and information windows join the editor's forms.
# (Named to come after quillst.cmake, which defines qs_editor.)
target_link_libraries(qs_editor PUBLIC qs_viewer_windows)
