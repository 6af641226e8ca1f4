#pragma once
// What a list box shows, as the test reads it.

#include <QListWidget>
#include <QStringList>

namespace qs::test {

// The texts of a list's items, top to bottom.
inline QStringList items(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

}  // namespace qs::test
