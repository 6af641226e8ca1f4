// The texts shipped with the system say what the program does: every link of the shipped pages
// leads to a shipped file and to the place its text names, and the commands, menu paths, keys
// and programs that help.htm and readme.1st name are those of the editor's menus and the
// distribution directory.
#include "components/message_dialog.h"
#include "editor/main_window.h"
#include "tests/support/temp_home.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

using namespace quillst;

namespace {

QString dist() { return qEnvironmentVariable("QS_DIST_DIR"); }

QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Markup gone, blanks run together: the text a reader sees.
QString plain(QString html)
{
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    html.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return html.simplified();
}

// What is wrong with the links of `pages` (file name -> HTML), one line each. A link leads to
// a page of `pages` (or a file of `files`) and, after "#", to an anchor of that page; a link
// within the page reads as the heading its anchor holds, and one that reads "Back to the top"
// goes to an anchor with nothing before it in the body.
QStringList linkProblems(const std::map<QString, QString> &pages, const QStringList &files)
{
    static const QRegularExpression anchorRe(QStringLiteral("<A\\s+NAME=\"([^\"]*)\">(.*?)</A>"),
                                             QRegularExpression::CaseInsensitiveOption |
                                                 QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression linkRe(QStringLiteral("<A\\s+HREF=\"([^\"]*)\">(.*?)</A>"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    struct Anchor { QString heading; bool atTop; };
    std::map<QString, std::map<QString, Anchor>> anchors;
    for (const auto &[name, html] : pages) {
        const qsizetype body = html.indexOf(QStringLiteral("<BODY>"), 0, Qt::CaseInsensitive);
        for (const QRegularExpressionMatch &m : anchorRe.globalMatch(html)) {
            const bool atTop = body >= 0 && plain(html.mid(body, m.capturedStart() - body)).isEmpty();
            anchors[name][m.captured(1)] = {plain(m.captured(2)), atTop};
        }
    }
    QStringList problems;
    for (const auto &[name, html] : pages) {
        for (const QRegularExpressionMatch &m : linkRe.globalMatch(html)) {
            const QString href = m.captured(1), text = plain(m.captured(2));
            const QString where = name + QStringLiteral(": \"") + text + QStringLiteral("\" -> ") + href;
            const QString file = href.section(QLatin1Char('#'), 0, 0);
            const QString target = file.isEmpty() ? name : file;
            if (!pages.count(target)) {
                if (!files.contains(target))
                    problems << where + QStringLiteral(": no such file");
                else if (href.contains(QLatin1Char('#')))
                    problems << where + QStringLiteral(": not a page with anchors");
                continue;
            }
            if (!href.contains(QLatin1Char('#')))
                continue;
            const auto &named = anchors[target];
            const auto anchor = named.find(href.section(QLatin1Char('#'), 1));
            if (anchor == named.end())
                problems << where + QStringLiteral(": no such anchor");
            else if (!file.isEmpty())
                continue;  // another page's place: its name is all the text need say
            else if (text == QLatin1String("Back to the top") ? !anchor->second.atTop : text != anchor->second.heading)
                problems << where + QStringLiteral(": the anchor is at \"") + anchor->second.heading +
                                QStringLiteral("\"");
        }
    }
    return problems;
}

// The pages as the distribution directory ships them.
std::map<QString, QString> shippedPages()
{
    std::map<QString, QString> pages;
    for (const QString &name : QDir(dist()).entryList({QStringLiteral("*.htm")}, QDir::Files))
        pages[name] = readText(dist() + QLatin1Char('/') + name);
    return pages;
}

TEST(ShippedPages, EveryLinkLeadsToThePlaceItNames)
{
    const std::map<QString, QString> pages = shippedPages();
    ASSERT_TRUE(pages.count(QStringLiteral("help.htm"))) << dist().toStdString();
    ASSERT_TRUE(pages.count(QStringLiteral("readme.htm")));
    const QStringList files = QDir(dist()).entryList(QDir::Files);
    EXPECT_EQ(linkProblems(pages, files).join(QLatin1Char('\n')).toStdString(), "");
}

// The check finds each kind of wrong link, and only those.
TEST(ShippedPages, TheLinkCheckFindsLinksToTheWrongPlace)
{
    const std::map<QString, QString> pages = {
        {QStringLiteral("a.htm"),
         QStringLiteral("<HTML><BODY>\n<A NAME=\"top\"><H1>Title</H1></A>\n"
                        "<A HREF=\"#one\">Part one</A> <A HREF=\"#two\">Part one</A> <A HREF=\"#three\">Three</A>\n"
                        "<A NAME=\"one\"><H2>Part one</H2></A><A NAME=\"two\"><H2>Part two</H2></A>\n"
                        "<A HREF=\"#top\">Back to the top</A> <A HREF=\"#one\">Back to the top</A>\n"
                        "<A HREF=\"b.htm\">B</A> <A HREF=\"b.htm#end\">B's end</A> <A HREF=\"b.htm#gone\">B</A>\n"
                        "<A HREF=\"c.htm\">C</A> <A HREF=\"data.txt\">data</A></BODY></HTML>")},
        {QStringLiteral("b.htm"), QStringLiteral("<HTML><BODY>B <A NAME=\"end\">end</A></BODY></HTML>")},
    };
    const QStringList expected = {
        "a.htm: \"Part one\" -> #two: the anchor is at \"Part two\"",
        "a.htm: \"Three\" -> #three: no such anchor",
        "a.htm: \"Back to the top\" -> #one: the anchor is at \"Part one\"",
        "a.htm: \"B\" -> b.htm#gone: no such anchor",
        "a.htm: \"C\" -> c.htm: no such file",
    };
    EXPECT_EQ(linkProblems(pages, {QStringLiteral("data.txt")}), expected);
}

QString shown(const QAction *action)
{
    QString text = action->text().section(QLatin1Char('\t'), 0, 0);
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&')).trimmed();
}

// Every command of the menus by its path ("File > Open file") and, apart, by its name alone.
struct Menus {
    std::map<QString, QAction *> byPath;
    std::multimap<QString, QAction *> byName;
    int tagCommands = 0;  // the commands of the four tag menus
};

void collect(QMenu *menu, const QString &path, bool tags, Menus &out)
{
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        const QString item = path + QStringLiteral(" > ") + shown(a);
        if (a->menu()) {
            collect(a->menu(), item, tags, out);
            continue;
        }
        out.byPath[item] = a;
        out.byName.emplace(shown(a), a);
        out.tagCommands += tags ? 1 : 0;
    }
}

class ShippedTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = qs::setMessageBoxRunner([](const qs::MessageBoxRequest &) { return int(qs::mrOk); });
        window = std::make_unique<TForm1>();
        const QStringList tagMenus = {"Html tags", "Ssi", "Scripts", "Misc. tags"};
        for (QAction *top : window->menuBar()->actions())
            if (top->menu())
                collect(top->menu(), shown(top), tagMenus.contains(shown(top)), menus);
        ASSERT_GT(menus.byPath.size(), 100u);
    }
    void TearDown() override
    {
        window.reset();
        qs::setMessageBoxRunner(saved);
    }

    QTemporaryDir dir;
    qs::test::ScopedHome home{dir.path()};
    qs::MessageBoxRunner saved;
    std::unique_ptr<TForm1> window;
    Menus menus;
};

// help.htm names each command in bold as its menu shows it, with its key in brackets after it.
TEST_F(ShippedTexts, TheHelpPageNamesTheMenusCommandsAndKeys)
{
    const QString help = readText(dist() + QStringLiteral("/help.htm"));
    static const QRegularExpression boldRe(QStringLiteral("<B>(.*?)</B>(\\s*\\(([^)]*)\\))?"),
                                           QRegularExpression::DotMatchesEverythingOption);
    int named = 0;
    for (const QRegularExpressionMatch &m : boldRe.globalMatch(help)) {
        const QString name = plain(m.captured(1));
        SCOPED_TRACE(name.toStdString());
        const auto [first, last] = menus.byName.equal_range(name);
        ASSERT_NE(first, last) << "no menu command of that name";
        ++named;
        if (m.captured(3).isEmpty())
            continue;
        bool keyed = false;
        for (auto it = first; it != last; ++it)
            keyed = keyed || it->second->shortcut().toString() == m.captured(3);
        EXPECT_TRUE(keyed) << "its key is " << first->second->shortcut().toString().toStdString() << ", not "
                           << m.captured(3).toStdString();
    }
    EXPECT_GT(named, 40);
    // "some N commands": N within ten of the tag menus' count.
    static const QRegularExpression countRe(QStringLiteral("hold some (\\d+) commands"));
    const QRegularExpressionMatch count = countRe.match(help);
    ASSERT_TRUE(count.hasMatch());
    EXPECT_LE(std::abs(count.captured(1).toInt() - menus.tagCommands), 10) << menus.tagCommands;
}

// readme.1st quotes menu paths, gives each one's key beside it, and starts programs that the
// distribution directory holds.
TEST_F(ShippedTexts, TheFirstReadNamesRealMenuPathsKeysAndPrograms)
{
    const QString text = readText(dist() + QStringLiteral("/readme.1st"));
    ASSERT_FALSE(text.isEmpty());
    static const QRegularExpression pathRe(QStringLiteral("\"([^\"]+ > [^\"]+)\""));
    int paths = 0;
    for (const QRegularExpressionMatch &m : pathRe.globalMatch(text)) {
        ++paths;
        const auto item = menus.byPath.find(m.captured(1));
        ASSERT_NE(item, menus.byPath.end()) << m.captured(1).toStdString();
        const QKeySequence key = item->second->shortcut();
        // The key is given before the path ("Alt+H ("Help > ...")") or after it ("..." (Alt+F9)).
        const QString before = text.left(m.capturedStart()).section(QLatin1Char(' '), -2, -2);
        const QString after = text.mid(m.capturedEnd()).section(QLatin1Char(')'), 0, 0).remove(QLatin1Char('(')).trimmed();
        EXPECT_TRUE(before == key.toString() || after == key.toString())
            << m.captured(1).toStdString() << " has " << key.toString().toStdString();
    }
    EXPECT_GE(paths, 3);
    static const QRegularExpression programRe(QStringLiteral("\\./([\\w.]+[\\w])"));
    int programs = 0;
    for (const QRegularExpressionMatch &m : programRe.globalMatch(text)) {
        ++programs;
        EXPECT_TRUE(QFileInfo(dist() + QLatin1Char('/') + m.captured(1)).isExecutable()) << m.captured(1).toStdString();
    }
    EXPECT_GE(programs, 1);
}

}  // namespace
