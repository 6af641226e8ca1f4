#pragma once
// Counts the paint events of the widgets it is installed on as an event filter.

#include <QEvent>
#include <QObject>

namespace qs::test {

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

}  // namespace qs::test
