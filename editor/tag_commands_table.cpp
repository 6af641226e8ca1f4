#include "editor/tag_commands_table.h"

#include <QHash>
#include <QSet>

namespace quillst {

namespace {

const QString kMain = QStringLiteral("MainMenu1");
const QString kPopup1 = QStringLiteral("PopupMenu1");
const QString kPopup2 = QStringLiteral("PopupMenu2");

// Menu captions that several rows share, exactly as the menus show them.
const QString kHtml = QStringLiteral("Html tags ");
const QString kStandard = QStringLiteral("Standard tags");
const QString kParagraph = QStringLiteral("Paragraph options");
const QString kRuler = QStringLiteral("Horizontal ruler");
const QString kStructure = QStringLiteral("Document structure tags");
const QString kTypes = QStringLiteral("Document types");
const QString kNetscape = QStringLiteral("Netscape specific options");
const QString kMisc = QStringLiteral("Misc. tags");
const QString kLinks = QStringLiteral("Internal && external links");
const QString kSpecial = QStringLiteral("Special");

using K = TagCommand;

QList<TagCommand> buildTable()
{
    QList<TagCommand> t = {
        // The upper tool bar.
        {.id = "Button1", .caption = "H", .hint = "Change heading height", .kind = K::HeadingMenu},
        {.id = "Button2", .caption = "B",
         .hint = "This will turn your text bold, click once for starttag, click again for closing tag|",
         .kind = K::ToggleBold},
        {.id = "Button4", .caption = "I",
         .hint = "This will turn your text to italics, click once for starttag, click again for closing tag|",
         .kind = K::ToggleItalic},
        {.id = "Button3", .caption = "U",
         .hint = "This will underline your text, click once for starttag, click again for closing tag|",
         .kind = K::ToggleUnderline},
        {.id = "SpeedButton9", .caption = "CR", .hint = "Inserts carriage return (cr)", .texts = {"\r"}},
        {.id = "SpeedButton5", .hint = "Insert a inline image to active document|", .kind = K::ShowForm,
         .form = "TForm3"},

        // "Html tags " > "Standard tags".
        {.id = "HTMLstarttag1", .menu = kMain, .path = {kHtml, kStandard, "HTML start tag"}, .texts = {"<HTML>"}},
        {.id = "HTMLendtag1", .menu = kMain, .path = {kHtml, kStandard, "HTML end tag"}, .texts = {"</HTML>"}},
        {.id = "Keyboardtypetext1", .menu = kMain, .path = {kHtml, kStandard, "Keyboard type text"},
         .texts = {"<KBD> </KBD>"}},
        {.id = "Paragraphstandard1", .menu = kMain, .path = {kHtml, kStandard, kParagraph, "Paragraph (standard)"},
         .texts = {"<P>"}},
        {.id = "Paragraphalignright1", .menu = kMain,
         .path = {kHtml, kStandard, kParagraph, "Paragraph (align right)"}, .texts = {"<P ALIGN=RIGHT>"}},
        {.id = "Paragraphalignleft1", .menu = kMain,
         .path = {kHtml, kStandard, kParagraph, "Paragraph (align left)"}, .texts = {"<P ALIGN=LEFT>"}},
        {.id = "Paragraphcenter1", .menu = kMain, .path = {kHtml, kStandard, kParagraph, "Paragraph (center)"},
         .texts = {"<P ALIGN=CENTER>"}},
        {.id = "Preformatted1", .menu = kMain, .path = {kHtml, kStandard, "Pre-formatted"}, .texts = {"<PRE> </PRE>"}},
        {.id = "Adresstag1", .menu = kMain, .path = {kHtml, kStandard, "Adress tag"}, .texts = {"<ADRESS> </ADRESS>"}},
        {.id = "Commenttag1", .menu = kMain, .path = {kHtml, kStandard, "Comment tag"},
         .texts = {"<COMMENT> </COMMENT>"}},
        {.id = "Citationtag1", .menu = kMain, .path = {kHtml, kStandard, "Citation tag"}, .texts = {"<CITE> </CITE>"}},
        {.id = "Codetag1", .menu = kMain, .path = {kHtml, kStandard, "Code tag"}, .texts = {"<CODE> </CODE>"}},
        {.id = "Quotetag1", .menu = kMain, .path = {kHtml, kStandard, "Quote tag"}, .texts = {"<QUOTE> </QUOTE>"}},
        {.id = "Strongtag1", .menu = kMain, .path = {kHtml, kStandard, "Strong tag"},
         .texts = {"<STRONG> </STRONG>"}},
        {.id = "Sampletag1", .menu = kMain, .path = {kHtml, kStandard, "Sample tag"}, .texts = {"<SAMP> </SAMP>"}},
        {.id = "Variabletag1", .menu = kMain, .path = {kHtml, kStandard, "Variable tag"}, .texts = {"<VAR> </VAR>"}},
        {.id = "Standardruler1", .menu = kMain, .path = {kHtml, kStandard, kRuler, "Standard ruler"},
         .texts = {"<HR>"}},
        {.id = "Creationwizard1", .menu = kMain, .path = {kHtml, kStandard, kRuler, "Creation wizard"},
         .kind = K::ShowForm, .form = "TForm10"},

        // "Html tags " > "Document structure tags".
        {.id = "Header1", .menu = kMain, .path = {kHtml, kStructure, "Header"}, .prompts = {"State header"},
         .texts = {"<HEAD>{1}</HEAD>"}},
        {.id = "Title1", .menu = kMain, .path = {kHtml, kStructure, "Title"}, .prompts = {"State titlename"},
         .texts = {"<TITLE>{1}</TITLE>\r"}},
        {.id = "IsIndex1", .menu = kMain, .path = {kHtml, kStructure, "IsIndex"}, .texts = {"<ISINDEX>"}},
        {.id = "Stylenotation1", .menu = kMain, .path = {kHtml, kStructure, "Style notation"},
         .prompts = {"Style notation"}, .texts = {R"(<STYLE NOTATION="{1}"> </STYLE>)"}},
        {.id = "Meta1", .menu = kMain, .path = {kHtml, kStructure, "Meta"},
         .prompts = {"Meta name", "Content", "Http equiv"},
         .texts = {R"(<META NAME="{1}" CONTENT="{2}" HTTP-EQUIV="{3}">)"}},
        {.id = "Spot1", .menu = kMain, .path = {kHtml, kStructure, "Spot"}, .prompts = {"Spot id?"},
         .texts = {"<SPOT ID={1}>"}},

        // "Html tags " > "Document types": each a new first line.
        {.id = "HTML201", .menu = kMain, .path = {kHtml, kTypes, "HTML 2.0"},
         .texts = {R"(<!DOCTYPE html PUBLIC "-//IETF//DTD HTML 2.0//EN">)"}, .placement = K::FirstLine},
        {.id = "HTML301", .menu = kMain, .path = {kHtml, kTypes, "HTML 3.0"},
         .texts = {R"(<!DOCTYPE html PUBLIC "-//W3O//DTD HTML 3.0//EN">)"}, .placement = K::FirstLine},
        {.id = "Netscape1", .menu = kMain, .path = {kHtml, kTypes, "Netscape"},
         .texts = {R"(<!DOCTYPE html PUBLIC "-//Netscape Comm. Corp.//DTD HTML//EN">)"}, .placement = K::FirstLine},
        {.id = "HotJava1", .menu = kMain, .path = {kHtml, kTypes, "Hot Java"},
         .texts = {R"(<!DOCTYPE html PUBLIC "-//Sun Microsystems Corp.//DTD HotJava HTML//EN">)"},
         .placement = K::FirstLine},

        // "Html tags " > "Netscape specific options".
        {.id = "Insertinlineimage1", .menu = kMain, .path = {kHtml, kNetscape, "Insert inline image"},
         .kind = K::ShowForm, .form = "TForm3"},

        // "Misc. tags": page fragments, and the dialogs that stand between them in the menu.
        {.id = "Createtemplate1", .menu = kMain, .path = {kMisc, "Create template"}, .shortcut = "Ctrl+T",
         .prompts = {"State name of page"},
         .texts = {"", "<! Form created by QUILLSTEAD version {version} at {date}>", "<HTML>", "<HEAD> {1} </HEAD>",
                   "<TITLE> {1} </TITLE>", "", "</HTML>", ""},
         .placement = K::ReplacePage},
        {.id = "Embeddeditem1", .menu = kMain, .path = {kMisc, "Embedded item"}, .shortcut = "Ctrl+E",
         .texts = {R"(<EMBED SRC="file:///{1}">)" "\r"}, .kind = K::EmbeddedItem},
        {.id = "Imageextended1", .menu = kMain, .path = {kMisc, "Image (extended)"}, .shortcut = "Ctrl+I",
         .kind = K::ShowForm, .form = "TForm3"},
        {.id = "Body1", .menu = kMain, .path = {kMisc, "Body "}, .shortcut = "Ctrl+B", .kind = K::ShowForm,
         .form = "TForm9"},
        {.id = "Createinternallinks1", .menu = kMain, .path = {kMisc, kLinks, "Create internal links"},
         .shortcut = "Ctrl+J", .prompts = {"Name internal link "},
         .texts = {R"(<A NAME="{1}"> line of description goes here</A>)"}},
        {.id = "Jumptointernallink1", .menu = kMain, .path = {kMisc, kLinks, "Jump to internal link"},
         .shortcut = "Ctrl+B", .prompts = {"Name of link to jump to ", "Link description"},
         .texts = {R"(<A HREF="#{1}"> {2}</A>)"}},

        // "Special".
        {.id = "Titlenameofdocument1", .menu = kMain, .path = {kSpecial, "Title name of document"},
         .shortcut = "Alt+F4", .kind = K::NoCommand},
        {.id = "Insertdatetime1", .menu = kMain, .path = {kSpecial, "Insert date && time"}, .shortcut = "Alt+F3",
         .texts = {"{date} {time}"}},
        {.id = "Insertpagelastmodifiedline1", .menu = kMain, .path = {kSpecial, "Insert page last modified line"},
         .shortcut = "Alt+F6",
         .texts = {"<HR>\r", "<NOTE> Page last modified at - {date} on {time} By : {user} </NOTE><BR>\r", "<HR>\r"}},

        // The document context menu.
        {.id = "Insertcurrenttimedate1", .menu = kPopup1, .path = {"Insert current time && date"},
         .texts = {"{time} - {date}"}},
    };
    // The heading menu: start tags in the first column, end tags in the second.
    for (const char *prefix : {"<H", "</H"}) {
        const QString suffix = QLatin1String(prefix).size() == 2 ? "1" : "2";
        for (int level = 1; level <= 6; ++level) {
            const QString caption = QLatin1String(prefix) + QString::number(level) + u'>';
            t.append({.id = "H" + QString::number(level) + suffix, .menu = kPopup2, .path = {caption},
                      .texts = {caption}});
        }
    }
    return t;
}

}  // namespace

const QList<TagCommand> &tagCommands()
{
    static const QList<TagCommand> table = buildTable();
    return table;
}

const TagCommand *findTagCommand(const QString &id)
{
    static const QHash<QString, const TagCommand *> byId = [] {
        QHash<QString, const TagCommand *> map;
        for (const TagCommand &c : tagCommands())
            map.insert(c.id, &c);
        return map;
    }();
    return byId.value(id, nullptr);
}

namespace {

// Calls `literal(from, to)` for the text between placeholders and `placeholder(name)` for each.
template <typename Literal, typename Placeholder>
void scanTemplate(const QString &text, Literal literal, Placeholder placeholder)
{
    static const QSet<QString> kNamed = {"date", "time", "user", "version"};
    qsizetype from = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype close = text.at(i) == u'{' ? text.indexOf(u'}', i + 1) : -1;
        if (close < 0) {
            ++i;
            continue;
        }
        const QString name = text.mid(i + 1, close - i - 1);
        const bool digit = name.size() == 1 && name.at(0) >= u'1' && name.at(0) <= u'9';
        if (!digit && !kNamed.contains(name)) {
            ++i;
            continue;
        }
        literal(from, i);
        placeholder(name);
        i = from = close + 1;
    }
    literal(from, text.size());
}

}  // namespace

QString expandTagText(const QString &text, const TagValues &values)
{
    QString out;
    scanTemplate(
        text, [&](qsizetype from, qsizetype to) { out += QStringView(text).mid(from, to - from); },
        [&](const QString &name) {
            if (name == QLatin1String("date"))
                out += values.date;
            else if (name == QLatin1String("time"))
                out += values.time;
            else if (name == QLatin1String("user"))
                out += values.user;
            else if (name == QLatin1String("version"))
                out += values.version;
            else
                out += values.answers.value(name.toInt() - 1);
        });
    return out;
}

QStringList tagPlaceholders(const QString &text)
{
    QStringList names;
    scanTemplate(text, [](qsizetype, qsizetype) {}, [&](const QString &name) { names.append(name); });
    return names;
}

QList<bool> resolveShortcuts(const QList<ShortcutClaim> &claims)
{
    QList<bool> bound;
    QSet<QString> taken;
    for (const ShortcutClaim &claim : claims) {
        // Compare keys, not spellings: "ctrl + b" and "Ctrl+B" are one key.
        const QString key = QString(claim.shortcut).remove(u' ').toLower();
        const bool first = !key.isEmpty() && !taken.contains(key);
        if (first)
            taken.insert(key);
        bound.append(first);
    }
    return bound;
}

}  // namespace quillst
