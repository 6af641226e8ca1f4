#pragma once
// The stamp file's lines as a function of the stamp-file dialog's values. The macro names in
// braces stay unexpanded: the editor replaces them once the stamp stands in a document.

#include <QString>
#include <QStringList>

namespace quillst {

struct StampValues {
    QString name;
    QString email;
    bool dateAndTime = false;  // "Include date and time"
    bool copyright = false;    // "Include copyright message"
};

// Two to four lines: name, e-mail, then the date line and the copyright line when asked for.
QStringList stampFileLines(const StampValues &values);

}  // namespace quillst
