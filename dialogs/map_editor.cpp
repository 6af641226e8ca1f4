/*
 * Edits an image map file as plain text. Loading fills the memo and remembers the file's format,
 * and saving hands the memo's text back with that format. The file name, the format and the flag
 * that permits saving are kept between the slots, so the order of a load and a later save matters.
 */
#include "dialogs/map_editor.h"

#include "components/message_dialog.h"
#include "components/tab_moves_on.h"
#include "dialogs/map_editor_file.h"
#include "dialogs/common_dialogs.h"
#include "dialogs/dialog_kit.h"
#include "platform/activation.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillst {

TForm41 *Form41 = nullptr;

TForm41::TForm41(QWidget *parent) : QDialog(parent)
{
    setUpDialog(this, "Form41", QStringLiteral("Map editor"));

    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    // Each line of the file stays on one line of the memo, with horizontal scrolling for long
    // ones.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setMinimumSize(481, 289);
    Button1 = formButton(this, "Button1", QStringLiteral("Save file"), &TForm41::Button1Click);
    BitBtn1 = formButton(this, "BitBtn1", QStringLiteral("Cancel"), &TForm41::BitBtn1Click);
    Button2 = formButton(this, "Button2", QStringLiteral("Load file"), &TForm41::Button2Click);

    auto *top = new QVBoxLayout(this);
    top->addWidget(Memo1);
    top->addLayout(buttonRow({Button1, BitBtn1, Button2}));

    qs::FormActivation::watch(this, [this] { FormActivate(); });
    qs::tabMovesOn(this);
}

void TForm41::FormActivate() { Button2Click(); }

void TForm41::Button2Click()
{
    // A new name is taken too: it loads nothing, and a later "Save file" writes there. A Cancel
    // keeps the name chosen last, whose file is loaded again.
    CommonDialogRequest request = fileDialogRequest(CommonDialogRequest::OpenFile, this,
                                                    QStringLiteral("Load image map file"),
                                                    QStringLiteral("Mapfiles|*.MAP"), QStringLiteral("MAP"), fileName_);
    request.mustExist = false;
    if (const auto answer = runCommonDialog(request))
        fileName_ = answer->fileName;
    const MapFileText read = readMapFile(fileName_);
    // On an error the memo, the format and the saving flag stay as they were, but fileName_
    // already holds the newly chosen name.
    if (!read.error.isEmpty()) {
        qs::MessageDlg(this, read.error, qs::mtError, qs::mbOK);
        return;
    }
    // A name without a file leaves the memo's text in place, which a later save can then write
    // under the new name.
    if (!read.exists)
        return;
    Memo1->setPlainText(read.text);
    // Must be stored together with the text, since Button1Click encodes with it.
    format_ = read.format;
    savingEnabled_ = true;
}

void TForm41::Button1Click()
{
    // Blocks saving until a first load has succeeded. The flag is not cleared again, so a later
    // failed load does not take saving away.
    if (!savingEnabled_)
        return;
    const QString error = writeMapFile(fileName_, Memo1->toPlainText(), format_);
    if (!error.isEmpty())
        qs::MessageDlg(this, error, qs::mtError, qs::mbOK);
}

void TForm41::BitBtn1Click() { close(); }

}  // namespace quillst
