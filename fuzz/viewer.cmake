# The viewer's reader, builder, layout and painting on arbitrary bytes.
qs_fuzz(viewer_document_fuzz SOURCES viewer_document.cpp LIBS qs_viewer_core
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/viewer)
