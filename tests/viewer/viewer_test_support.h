// Helpers shared by the viewer's tests: building a document from text and describing the
// section list in one line per section.
#pragma once

#include "viewer/document_builder.h"

#include <QStringList>
#include <memory>

namespace quillst::test {

struct Document {
    TSectionList sections;
    TNameList names;
    TBuildResult result;
};

inline std::unique_ptr<Document> build(const QString &html)
{
    auto doc = std::make_unique<Document>();
    doc->result = BuildDocumentFromText(doc->sections, doc->names, html);
    return doc;
}

// "TSection 0 \"text\"", "TOListItem 2 #3 \"b\"", "gap 14", "rule", "pre \"x\"", a "c" after
// the level for centred sections.
inline QString describe(const TSectionBase &s)
{
    const QString name = QString::fromLatin1(s.className());
    if (auto *section = dynamic_cast<const TSection *>(&s)) {
        QString out = name + QLatin1Char(' ') + QString::number(section->level);
        if (section->listKind == TSection::Numbered)
            out += QStringLiteral(" #") + QString::number(section->listNumber);
        if (section->centred)
            out += QStringLiteral(" c");
        return out + QStringLiteral(" \"") + section->text + QLatin1Char('"');
    }
    if (auto *pre = dynamic_cast<const TPreFormated *>(&s))
        return QStringLiteral("pre \"") + pre->text + QLatin1Char('"');
    if (dynamic_cast<const THorzLine *>(&s))
        return QStringLiteral("rule");
    return QStringLiteral("gap ") + QString::number(s.height);
}

inline std::string describe(const TSectionList &list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << describe(*list.at(i));
    return out.join(QStringLiteral(" | ")).toStdString();
}

// The runs of a section: "start:font size style colour" and "->link" inside links.
inline std::string runs(const TPreFormated &s)
{
    QStringList out;
    for (const TFontObj &run : s.fonts) {
        QString item = QStringLiteral("%1:%2 %3 %4 %5").arg(run.start).arg(run.font.name).arg(run.font.size)
                           .arg(run.font.style).arg(run.font.color);
        if (run.link)
            item += QStringLiteral(" ->") + *run.link;
        out << item;
    }
    return out.join(QStringLiteral(" | ")).toStdString();
}

} // namespace quillst::test
