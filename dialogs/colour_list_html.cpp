#include "dialogs/colour_list_html.h"

namespace quillst {

const QStringList &colourListNames()
{
    static const QStringList names = {
        QStringLiteral("Aqua"),   QStringLiteral("Black"),  QStringLiteral("Blue"),   QStringLiteral("DkGray"),
        QStringLiteral("Fuchsia"), QStringLiteral("Gray"),  QStringLiteral("Green"),  QStringLiteral("Lime"),
        QStringLiteral("LtGray"), QStringLiteral("Maroon"), QStringLiteral("Navy"),   QStringLiteral("Olive"),
        QStringLiteral("Purple"), QStringLiteral("Red"),    QStringLiteral("Silver"), QStringLiteral("Teal"),
        QStringLiteral("White"),  QStringLiteral("Yellow"),
    };
    return names;
}

QString colourFontLine(const QString &name)
{
    return QStringLiteral("<FONT COLOR=\"#") + name + QStringLiteral("\"> </FONT>");
}

}  // namespace quillst
