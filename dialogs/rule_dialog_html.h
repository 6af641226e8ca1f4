#pragma once
// The line the horizontal rule dialog hands over: an HR tag, or an IMG line for a graphic
// ruler. Built from the dialog's values alone.

#include <QString>

namespace quillst {

struct RuleValues {
    enum Alignment { NoAlignment = -1, Right, Left, Center };

    bool graphic = false;     // "As graphic" was chosen last
    QString pictureName;      // the graphic ruler, without its directory
    Alignment alignment = NoAlignment;
    int breaklineSize = 0;    // "Size of horizontal breakline": the Width attribute
    int breaklineHeight = 0;  // "Height of horizontal breakline": the Size attribute
};

// Size, Width, Align in that order, each left out when 0 or not chosen; in graphic mode only
// the picture counts.
QString buildRuleLine(const RuleValues &values);

}  // namespace quillst
