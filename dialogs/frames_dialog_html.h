#pragma once
// The frames dialog's frameset skeleton, built from the dialog's values alone.

#include <QString>
#include <QStringList>

namespace quillst {

struct FramesValues {
    int columns = 0;  // "Frameset columns" bar
    int rows = 0;     // "Frameset rows" bar
    QString firstUrl;       // Edit2
    QString firstTarget = QStringLiteral("Target name");  // Edit4
    QString secondUrl;      // Edit3
    QString secondName = QStringLiteral("Name");          // Edit5
    QString thirdName = QStringLiteral("_blank");         // Edit1
    QStringList noFrames;   // the "Noframes text" memo's lines
};

// The two FRAMESET openers, three FRAME lines, one FRAMESET end tag and the NOFRAMES block
// around the noframes lines; values as typed.
QStringList buildFramesLines(const FramesValues &values);

}  // namespace quillst
