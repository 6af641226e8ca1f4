#pragma once
// The mail form page TForm2 builds, from the designer's values alone.

#include <QString>
#include <QStringList>

namespace quillst {

struct MailFormValues {
    QString email;            // Edit2: address of the mailto action
    QString backgroundImage;  // Edit9
    QString cgiScript;        // Edit10
    bool useCgi = false;      // CheckBox1
    QString caption;          // Edit3: the title
    QString senderPrompt;     // Edit4
    QString subjectPrompt;    // Edit5
    QString messagePrompt;    // Edit6
    QString sendCaption;      // Edit7
    QString cancelCaption;    // Edit8
    bool copyToDocument = false;  // cuttoactivedoc: only the form part, for the clipboard
};

// The comment line that opens a saved mail form page.
QString mailFormCommentLine();

QStringList mailFormLines(const MailFormValues &values);

}  // namespace quillst
