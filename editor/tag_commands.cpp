/*
 * Carries out one table row on one page. A row is first sorted by its kind: toggles and the font
 * face build their own tags, rows that belong to a menu, dialog or other code are turned down, and
 * the rest collect values, expand their texts and place them. User interaction goes through the
 * callbacks of the environment, each tested before use because calling an empty std::function
 * throws.
 */
#include "editor/tag_commands.h"

#include "editor/page_lines.h"
#include "platform/clock.h"

namespace quillst {

QString embeddedItemPath(const QString &fullPath)
{
    QString path = fullPath;
    // Backslashes go first, so the test below also catches a path that began with one.
    path.replace(u'\\', u'/').replace(u':', u'|');
    if (path.startsWith(u'/'))
        path.remove(0, 1);
    return path;
}

TagCommandRunner::TagCommandRunner(TagEnvironment environment) : env_(std::move(environment)) {}

void TagCommandRunner::toggle(bool &open, const char *start, const char *end, PageBuffer &page)
{
    // The tag depends on the state before the click, so it is written before the flag flips.
    appendToDocument(page, QLatin1String(open ? end : start));
    open = !open;
}

bool TagCommandRunner::run(const TagCommand &command, PageBuffer &page)
{
    switch (command.kind) {
    case TagCommand::ToggleBold:
        toggle(BoldOpen, "<B>", "</B>", page);
        return true;
    case TagCommand::ToggleItalic:
        toggle(ItalicOpen, "<I>", "</I>", page);
        return true;
    case TagCommand::ToggleUnderline:
        toggle(UnderlineOpen, "<U>", "</U>", page);
        return true;
    case TagCommand::FontFace:
        appendFontFace(page);
        return true;
    case TagCommand::HeadingMenu:
    case TagCommand::ShowForm:
    case TagCommand::NoCommand:
    case TagCommand::Code:
        return false;
    case TagCommand::Text:
    case TagCommand::EmbeddedItem:
        break;
    }

    TagValues values;
    if (command.kind == TagCommand::EmbeddedItem) {
        const QString file = env_.chooseEmbeddedFile ? env_.chooseEmbeddedFile() : QString();
        if (file.isEmpty())
            return true;  // Cancel inserts nothing
        // The path takes the place of the first answer, so the row's {1} receives it.
        values.answers = {embeddedItemPath(file)};
    } else {
        for (const QString &caption : command.prompts)
            values.answers.append(env_.ask ? env_.ask(caption) : QString());
    }
    // One moment for the date and the time of a text.
    const QDateTime now = qs::Clock::instance().now();
    values.date = qs::Clock::shortDateText(now);
    values.time = qs::Clock::longTimeText(now);
    values.user = env_.userName ? env_.userName() : QString();
    values.version = env_.programVersion;

    QStringList texts;
    for (const QString &text : command.texts)
        texts.append(expandTagText(text, values));
    place(command, texts, page);
    return true;
}

void TagCommandRunner::appendFontFace(PageBuffer &page)
{
    // One face per font dialog; the question follows every face, the last one included.
    QStringList faces;
    for (;;) {
        faces.append(env_.chooseFontFace ? env_.chooseFontFace() : QStringLiteral("System"));
        const bool more = env_.confirm && env_.confirm(QStringLiteral("Add more fonttypes ?"));
        // The limit is tested after the question, so a Yes after the fourth face still ends the
        // loop.
        if (!more || faces.size() >= kMaxFontFaces)
            break;
    }
    appendToDocument(page, QStringLiteral("<FONT FACE="));
    for (qsizetype i = 0; i < faces.size(); ++i)
        appendToDocument(page, (i ? QStringLiteral(",\"") : QStringLiteral("\"")) + faces[i] + u'"');
    appendToDocument(page, QStringLiteral(">"));
    appendToDocument(page, QStringLiteral("type your text here  </FONT>"));
}

void TagCommandRunner::place(const TagCommand &command, const QStringList &texts, PageBuffer &page)
{
    switch (command.placement) {
    case TagCommand::Append:
        for (const QString &text : texts)
            appendToDocument(page, text);
        break;
    case TagCommand::FirstLine:
        // Only the first text is used here; value(0) gives an empty line if there is none.
        insertLine(page, 0, texts.value(0));
        break;
    case TagCommand::ReplacePage:
        // join puts breaks only between entries, so the last one gets its own: three texts make
        // three ended lines.
        page.setText(toPageBreaks(texts.join(u'\n') + u'\n'));
        break;
    }
}

}  // namespace quillst
