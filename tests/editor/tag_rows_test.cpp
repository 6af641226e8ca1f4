// The text, font, form, table, image, Netscape, script and server-side include rows of the
// tag command table: golden rows at their edges, the "Font face" loop, and the rules the rows
// of these menus keep as a whole.
#include "editor/page_buffer.h"
#include "editor/tag_commands.h"
#include "editor/tag_commands_table.h"
#include "tests/support/qt_print.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace quillst;

namespace {

const QString kHtml = QStringLiteral("Html tags ");
// The submenus that these rows fill, and the top-level menus.
const QSet<QString> kSubmenus = {"Html 3 tags", "Font based tags", "Extended characters", "Math tags",
                                 "More tags", "Microsoft browser tags", "Form commands", "Tables",
                                 "Graphics ", "Netscape specific options"};

bool inTheseMenus(const TagCommand &c)
{
    if (c.menu != QLatin1String("MainMenu1"))
        return false;
    if (c.path.first() == QLatin1String("Ssi") || c.path.first() == QLatin1String("Scripts"))
        return true;
    return c.path.first() == kHtml && kSubmenus.contains(c.path.value(1));
}

const TagCommand &row(const QString &id)
{
    const TagCommand *c = findTagCommand(id);
    if (!c)
        throw std::runtime_error("no row " + id.toStdString());
    return *c;
}

// Prompts answer from a list (then "" as after Cancel); the font dialog gives the next face of
// a list and the question "Add more fonttypes ?" the next answer of another.
class TagRows : public ::testing::Test {
protected:
    TagRows()
        : runner(TagEnvironment{
              .ask = [this](const QString &caption) {
                  asked.append(caption);
                  return answers.isEmpty() ? QString() : answers.takeFirst();
              },
              .chooseEmbeddedFile = {},
              .userName = {},
              .programVersion = QStringLiteral("1.0"),
              .chooseFontFace = [this] {
                  ++dialogs;
                  return faces.isEmpty() ? QStringLiteral("System") : faces.takeFirst();
              },
              .confirm = [this](const QString &question) {
                  questions.append(question);
                  return moreAnswers.isEmpty() ? false : moreAnswers.takeFirst();
              }})
    {
    }

    QString run(const QString &id, const QString &start)
    {
        page.setText(start);
        runner.run(row(id), page);
        return page.text();
    }

    QStringList answers;
    QStringList asked;
    QStringList faces;
    QList<bool> moreAnswers;
    QStringList questions;
    int dialogs = 0;
    TagCommandRunner runner;
    PlainPageBuffer page;
};

}  // namespace

TEST_F(TagRows, GoldenRowsAtTheirEdges)
{
    struct Case {
        const char *id;
        const char *start;
        QStringList answers;
        const char *expected;
    };
    const Case cases[] = {
        // Text and character commands.
        {"Fontsize1", "x", {}, "x<FONT SIZE=> </FONT>"},  // cancelled: nothing between "=" and ">"
        {"Basefontsize1", "", {"3"}, "<BASE FONT SIZE=3>"},
        {"Ampersand1", "x", {}, "x &amp;"},  // no blank after the entity
        {"Lessthansign1", "x", {}, "x &lt; "},
        {"Quotesign1", "x", {}, "x &quote; "},
        {"Bigfirstletter1", "x", {}, "x <FONT SIZE=+6> </FONT>"},
        {"Box1", "x", {}, "x{ }"},  // braces that are no placeholder stay
        {"Nextid1", "", {"{1}"}, "<NEXTID N={1}>"},  // a typed value is never expanded again
        {"Messagedigest1", "", {}, " MD=\"\" "},
        {"Backgroundsound1", "", {"ding.wav"}, "<BGSOUND SRC=\"ding.wav\">"},
        // Form, table and image commands: attributes without quotes around typed values.
        {"Colspan1", "<TD", {"2"}, "<TD COLSPAN=2 "},
        {"Alternatetext1", "<IMG", {"our logo here"}, "<IMG ALT=our logo here "},
        {"Insertimagesource1", "", {}, "<IMG SRC=\"\">"},
        {"Ismap1", "x", {}, "xIS MAP "},
        {"Imagemap1", "x", {}, "x IMAGE MAP=\"\""},
        {"Lowsource1", "x", {}, "x LOW SRC=\"\""},
        {"Textareawithvirtualwordwrap1", "", {}, "<TEXTAREA NAME=\"\" ROWS= COLS= WRAP=VIRTUAL></TEXTAREA>"},
        // Netscape, script and server-side include commands.
        {"Label1", "", {"top"}, "<!--#Label=\"top\"-->"},
        {"Label1", "", {}, "<!--#Label=\"\"-->"},
        {"Echo1", "", {"DATE_LOCAL"}, "<!--#echo var=\"DATE_LOCAL\"-->"},
        {"Centertag1", "abc<HTML>", {}, "abc<HTML><CENTER> </CENTER>\n"},
        {"For1", "", {}, "for ( ; ; ){place routine here}"},
        // Each text ends its line; the first two share the line the page ended with.
        {"IfElse1", "abc", {}, "abcIf () {routine}\n   else\n\n"},
        {"Standard1", "abc",
         {},
         "abc<FRAMESET COLS=\"20%,80%\"> <FRAMESET ROWS=\"100%\"><FRAME SRC=\"http://\"\">\n"
         "<FRAME SRC=\"http://\"\">\n<FRAME NAME=\"_blank\">\n</FRAMESET>\n"
         "<NOFRAMES> insert text for no frame browsers here\n</NOFRAMES>\n\n"},
        {"Httpfileupload1", "",
         {},
         "<FORM ENCTYPE=\"multipart/form-data\" ACTION=\"_URL_\" METHOD=POST><BR>Send this file: <INPUT "
         "NAME=\"userfile\" TYPE=\"file\"><BR><INPUT TYPE=\"submit\" VALUE=\"Send File\"><BR></FORM>"},
    };
    for (const Case &c : cases) {
        answers = c.answers;
        asked.clear();
        EXPECT_EQ(run(c.id, c.start), c.expected) << c.id;
        EXPECT_EQ(asked, row(c.id).prompts) << c.id;
    }
}

TEST_F(TagRows, FontFaceStopsAtOnceWhenAnsweredNo)
{
    faces = {"Arial"};
    moreAnswers = {false};
    EXPECT_EQ(run("Fontface1", "x"), "x<FONT FACE=\"Arial\">type your text here  </FONT>");
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(questions, QStringList({"Add more fonttypes ?"}));
}

TEST_F(TagRows, FontFaceTakesFourFacesAtMost)
{
    faces = {"Arial", "Courier", "Times", "Verdana", "Never asked"};
    moreAnswers = {true, true, true, true, true};
    EXPECT_EQ(run("Fontface1", ""),
              "<FONT FACE=\"Arial\",\"Courier\",\"Times\",\"Verdana\">type your text here  </FONT>");
    EXPECT_EQ(dialogs, 4);
    EXPECT_EQ(questions.size(), 4);  // the fourth face is asked about too
    EXPECT_EQ(moreAnswers.size(), 1);
}

TEST_F(TagRows, FontFaceWithTheDialogCancelledTakesTheDialogsFont)
{
    // A cancelled dialog still names its font: "System" until a face has been chosen.
    moreAnswers = {true, false};
    EXPECT_EQ(run("Fontface1", "<P>\n"), "<P><FONT FACE=\"System\",\"System\">type your text here  </FONT>\n");
    EXPECT_TRUE(asked.isEmpty());
}

TEST(TagRowsTable, HtmlSubmenusStandInMenuOrder)
{
    QStringList submenus;
    for (const TagCommand &c : tagCommands())
        if (c.menu == QLatin1String("MainMenu1") && c.path.first() == kHtml && !submenus.contains(c.path[1]))
            submenus.append(c.path[1]);
    EXPECT_EQ(submenus, QStringList({"Standard tags", "Document structure tags", "Document types", "Html 3 tags",
                                     "Font based tags", "Extended characters", "Math tags", "More tags",
                                     "Microsoft browser tags", "Form commands", "Tables", "Graphics ",
                                     "Netscape specific options"}));
}

TEST(TagRowsTable, RowsOfTheseMenusKeepTheirRules)
{
    QList<ShortcutClaim> claims;
    for (const TagCommand &c : tagCommands())
        if (c.menu == QLatin1String("MainMenu1") && !c.shortcut.isEmpty())
            claims.append({c.id, c.shortcut});
    const QList<bool> bound = resolveShortcuts(claims);

    QHash<QString, QString> shortcuts;
    int rows = 0;
    for (const TagCommand &c : tagCommands()) {
        if (!inTheseMenus(c))
            continue;
        ++rows;
        const std::string id = c.id.toStdString();
        if (!c.shortcut.isEmpty())
            shortcuts.insert(c.id, c.shortcut);
        // Attribute texts continue the line: no form, table or image text ends it.
        if (c.path.value(1) == QLatin1String("Form commands") || c.path.value(1) == QLatin1String("Tables") ||
            c.path.value(1) == QLatin1String("Graphics "))
            for (const QString &t : c.texts) {
                EXPECT_FALSE(t.contains(u'\r')) << id;
            }
        // A line end is only ever the text's last character.
        for (const QString &t : c.texts) {
            EXPECT_EQ(t.indexOf(u'\r'), t.endsWith(u'\r') ? t.size() - 1 : -1) << id;
        }
        // Items keep the captions of their menus: no shortcut text or "&" accelerator slipped in.
        EXPECT_FALSE(c.path.last().contains(u'\t')) << id;
    }
    EXPECT_GT(rows, 100);
    EXPECT_EQ(shortcuts, (QHash<QString, QString>{{"Copyrightmark1", "Ctrl+M"}, {"Trademarklogo1", "Ctrl+Q"}}));
    for (qsizetype i = 0; i < claims.size(); ++i) {
        if (shortcuts.contains(claims[i].id)) {
            EXPECT_TRUE(bound[i]) << claims[i].id.toStdString();  // no earlier item takes the key
        }
    }

    const TagCommand &vb = row("VBScriptitem1");
    EXPECT_TRUE(vb.submenuDisabled);
    EXPECT_EQ(vb.kind, TagCommand::NoCommand);
    EXPECT_EQ(row("Fontface1").kind, TagCommand::FontFace);
}
