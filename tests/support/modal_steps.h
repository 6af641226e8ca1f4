#pragma once
// The steps a ModalScript answers modal windows with, as a user does: a path typed into a file
// dialog, text typed into an input box, Escape, a click on a message box's button.

#include "tests/support/modal_script.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace qs::test {

// A path typed into a file dialog's name field, then Return.
inline ModalScript::Step typePath(const QString &path)
{
    return [path](QWidget *modal) {
        auto *name = modal->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr) << "not a file dialog: " << modal->windowTitle().toStdString();
        name->setFocus();
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    };
}

// Text typed into an input box, then Return.
inline ModalScript::Step typeText(const QString &text)
{
    return [text](QWidget *modal) {
        auto *line = modal->findChild<QLineEdit *>();
        ASSERT_NE(line, nullptr);
        line->selectAll();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
    };
}

inline ModalScript::Step escape()
{
    return [](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); };
}

// A click on one of a message box's buttons.
inline ModalScript::Step press(QMessageBox::StandardButton which)
{
    return [which](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr) << "not a message box";
        QAbstractButton *button = box->button(which);
        ASSERT_NE(button, nullptr) << "no such button on: " << box->text().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    };
}

}  // namespace qs::test
