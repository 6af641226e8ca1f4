/*
 * Turns the list dialog's values into the four lines of an HTML list: opening tag, header, sample
 * entry and closing tag. The element type picks the skeleton, and the bullet type matters for a
 * bullet list alone.
 */
#include "dialogs/list_dialog_html.h"

namespace quillst {

namespace {

QString bulletOpener(const ListValues &v)
{
    switch (v.bulletType) {
    case ListValues::Circle: return QStringLiteral("<UL type=circle>");
    case ListValues::Square: return QStringLiteral("<UL type=square>");
    case ListValues::Disc: return QStringLiteral("<UL type=disc>");
    case ListValues::UseImage: return QStringLiteral("<UL SRC=\"") + v.imageName + QStringLiteral("\">");
    case ListValues::NoBulletType: break;
    }
    // Reached when no bullet type is chosen: the list still opens with a plain UL tag, which the
    // closing line in buildListLines pairs with.
    return QStringLiteral("<UL>");
}

}  // namespace

QStringList buildListLines(const ListValues &v)
{
    const QString header = QStringLiteral("<LH>") + v.header + QStringLiteral("</LH>");
    switch (v.elementType) {
    case ListValues::PlainList:
        return {QStringLiteral("<UL>"), header, QStringLiteral("<LI> insert more of these lines to sued your needs"),
                QStringLiteral("</UL>")};
    case ListValues::DefinitionList:
        return {QStringLiteral("<DL>"), header, QStringLiteral("<DT> Term <DD> Definition"), QStringLiteral("</DL>")};
    case ListValues::BulletList:
        return {bulletOpener(v), header, QStringLiteral("<LI>"), QStringLiteral("</UL>")};
    case ListValues::NoElementType:
        break;
    }
    return {};
}

}  // namespace quillst
