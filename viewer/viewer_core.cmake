# The viewer's core: reader, builder, sections, layout, painting and picture support. It links
# no widgets; text is measured and drawn through the interfaces of text_metrics.h and canvas.h.
qs_library(qs_viewer_core GUI
  SOURCES
    colors.h fonts.h text_metrics.h text_metrics.cpp
    canvas.h canvas.cpp
    html_reader.h html_reader.cpp
    sections.h sections.cpp section_pieces.h
    layout.cpp painting.cpp
    images.h images.cpp imlib221/imlib221.h
    document_builder.h document_builder.cpp
  LIBS qs_platform)

# PCX pictures, decoded by our own code; linked into the imaging library and its tests.
qs_library(qs_viewer_pcx GUI
  SOURCES imlib221/pcx_decoder.h imlib221/pcx_decoder.cpp)
set_target_properties(qs_viewer_pcx PROPERTIES CXX_VISIBILITY_PRESET hidden)

# The imaging library, a shared library loaded at run time from the distribution directory.
qs_library(qs_imlib221 SHARED GUI
  SOURCES imlib221/imlib221.h imlib221/imlib221.cpp
  LIBS qs_viewer_pcx)
set_target_properties(qs_imlib221 PROPERTIES OUTPUT_NAME imlib221
  LIBRARY_OUTPUT_DIRECTORY ${QS_DIST_DIR} CXX_VISIBILITY_PRESET hidden)

# The Qt adaptors of the two interfaces: text measured by Qt's fonts, drawing on a QPainter.
qs_library(qs_viewer_qt GUI
  SOURCES qt_text_metrics.h qt_text_metrics.cpp qt_canvas.h qt_canvas.cpp
  LIBS qs_viewer_core)
