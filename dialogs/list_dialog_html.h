#pragma once
// The list skeleton the list dialog hands over, built from the dialog's values alone.

#include <QString>
#include <QStringList>

namespace quillst {

struct ListValues {
    enum ElementType { NoElementType = -1, PlainList, BulletList, DefinitionList };
    enum BulletType { NoBulletType = -1, Circle, Square, Disc, UseImage };

    ElementType elementType = NoElementType;
    BulletType bulletType = NoBulletType;
    QString header;     // the header edit's text, shown or not
    QString imageName;  // the image bullet's name
};

// Four lines per element type; no lines while no type is chosen.
QStringList buildListLines(const ListValues &values);

}  // namespace quillst
