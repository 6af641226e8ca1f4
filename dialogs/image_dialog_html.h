#pragma once
// The IMG line the image dialog hands over, built from the dialog's values alone.

#include <QString>

namespace quillst {

struct ImageTagValues {
    enum Alignment { Left, Right, Centered };
    enum Border { NoChoice, WithBorder, NoBorder };

    QString fileName;  // without its directory; empty when no file is chosen
    Alignment alignment = Centered;
    QString altText = QStringLiteral("Graphic should be here");
    Border border = NoChoice;
    int height = 0;
    int width = 0;
    int hspace = 0;
    int vspace = 0;
};

// Plain concatenation in the fixed attribute order (VSPACE before HSPACE); values are not
// escaped, and a size of 0 leaves its attribute out.
QString buildImageLine(const ImageTagValues &values);

}  // namespace quillst
