# The viewer's reader, builder, layout and painting on arbitrary bytes.
qs_fuzz(viewer_document_fuzz SOURCES viewer_document.cpp LIBS qs_viewer_core
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/viewer)
# The PCX decoder of the imaging library on arbitrary files.
qs_fuzz(viewer_pcx_fuzz SOURCES viewer_pcx.cpp LIBS qs_viewer_pcx
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/viewer/pcx)
