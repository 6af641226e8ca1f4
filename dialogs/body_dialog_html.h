#pragma once
// The BODY line the body dialog hands over, built from the dialog's values alone.

#include <QString>

namespace quillst {

struct BodyTagValues {
    QString background;  // the background picture's name, as the edit holds it
    bool watermark = false;
    // Six hexadecimal digits each, or empty while the row has not been chosen.
    QString backgroundColour;
    QString textColour;
    QString linkColour;
    QString visitedLinkColour;
    QString activeLinkColour;
};

// BACKGROUND, (BGPROPERTIES,) BGCOLOR, TEXT, LINK, ALINK, VLINK in that order, the end tag on
// the same line; values are not escaped.
QString buildBodyLine(const BodyTagValues &values);

}  // namespace quillst
