// Shared by the tests of the viewer control and its windows: a private home, files written
// into it, every message box answered and recorded, and mouse and key events sent directly.
#pragma once

#include "components/message_dialog.h"
#include "tests/platform/platform_test_env.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringList>

namespace quillst::test {

class ViewerWidgetTest : public qs::test::TempHome {
protected:
    void SetUp() override
    {
        TempHome::SetUp();
        qs::setMessageBoxRunner([this](const qs::MessageBoxRequest &request) {
            boxes << request.text;
            if (onBox)
                onBox(request);
            return int(qs::mrOk);
        });
    }
    void TearDown() override
    {
        qs::setMessageBoxRunner({});
        TempHome::TearDown();
    }

    QString write(const QString &name, const QByteArray &html)
    {
        const QString path = dir() + QLatin1Char('/') + name;
        writeRaw(path, html);
        return path;
    }

    static void mouse(QWidget *target, QEvent::Type type, QPoint at)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, button, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    static void key(QWidget *target, int k, Qt::KeyboardModifiers mods = {})
    {
        QKeyEvent event(QEvent::KeyPress, k, mods);
        QApplication::sendEvent(target, &event);
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    QStringList boxes;                                        // the text of every box shown
    std::function<void(const qs::MessageBoxRequest &)> onBox;   // runs while a box is "open"
};

} // namespace quillst::test
