#pragma once
// The index page Tindexwizard builds in two steps, from the wizard's values alone.

#include <QString>
#include <QStringList>

namespace quillst {

struct IndexPageValues {
    QString pageName;         // Edit1
    QString yourName;         // Edit2
    QString email;            // Edit3
    QString backgroundImage;  // Edit4, a file name without its directory
    bool includeEmail = true; // the "Include email" radio group
};

// "&Next page": the head of the page and the welcome line.
QStringList indexPageHead(const IndexPageValues &values);
// "&Save page": the lines that complete it (e-mail block, BODY end, HTML end).
QStringList indexPageClosing(const IndexPageValues &values);

}  // namespace quillst
