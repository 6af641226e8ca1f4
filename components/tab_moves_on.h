#pragma once
// Tab in a form's multi-line text box goes on to the next control, as in a form's single-line
// box, instead of typing a tab into the text; only the editor's own pages keep their tabs.

#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace qs {

// Every multi-line text box the form holds now.
inline void tabMovesOn(QWidget *form)
{
    for (QPlainTextEdit *box : form->findChildren<QPlainTextEdit *>())
        box->setTabChangesFocus(true);
    for (QTextEdit *box : form->findChildren<QTextEdit *>())
        box->setTabChangesFocus(true);
}

// Tab visits the controls in the order given, as the eye reads the form.
inline void tabChain(const QWidgetList &controls)
{
    QWidget *before = nullptr;
    for (QWidget *w : controls) {
        if (before)
            QWidget::setTabOrder(before, w);
        before = w;
    }
}

}  // namespace qs
