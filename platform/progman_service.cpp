/*
 * Turns Program Manager command strings into menu files on disk. execute splits a command with
 * parseCommand and hands the arguments to createGroup or addItem, which build the text in memory
 * and store it through writeText. The two are tied by group_, the name given by the last
 * CreateGroup: AddItem is refused while it is empty. Both derive the same id from that name, and
 * the category built from the id places the items in the submenu.
 */
#include "platform/progman_service.h"

#include "platform/app_paths.h"
#include "platform/atomic_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qs {

namespace {

const QString kPrefix = QStringLiteral("quillstead-");

bool writeText(const QString &path, const QString &text)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    return writeFileAtomically(path, text.toUtf8()).isEmpty();
}

// Characters that force an Exec argument into quotes.
bool needsQuotes(const QString &arg)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    if (arg.isEmpty())
        return true;
    for (QChar c : arg)
        if (reserved.contains(c))
            return true;
    return false;
}

// A program is a file with an execute bit that holds a binary or a "#!" script. The bit alone
// says nothing: on a FAT stick or from an archive every document has it too.
bool isProgram(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Four bytes are enough for either mark. The ELF literal is in two pieces because E is a hex
    // digit and would otherwise be read as part of the \x7f escape.
    const QByteArray start = file.read(4);
    return start == "\x7f""ELF" || start.startsWith("#!");
}

}  // namespace

ProgmanService::ProgmanService(Places places) : places_(std::move(places))
{
    const QString data = AppPaths::dataHome();
    const QString config = AppPaths::configHome();
    if (places_.applicationsDir.isEmpty())
        places_.applicationsDir = data + QStringLiteral("/applications");
    if (places_.directoriesDir.isEmpty())
        places_.directoriesDir = data + QStringLiteral("/desktop-directories");
    if (places_.menusDir.isEmpty())
        places_.menusDir = config + QStringLiteral("/menus/applications-merged");
}

bool ProgmanService::acceptsTopic(const QString &topic) const
{
    return topic.isEmpty() || topic.compare(QStringLiteral("progman"), Qt::CaseInsensitive) == 0;
}

std::optional<QString> ProgmanService::request(const QString &, const QString &, int)
{
    return std::nullopt;
}

// Checks the outer brackets, then walks the argument text once with a quote flag:
// [AddItem("a,b",c)] gives the name AddItem and the fields a,b and c. Blanks around a field are
// kept, and a trailing comma gives an empty last field. name and args may already be filled when
// the result is false.
bool ProgmanService::parseCommand(const QString &command, QString *name, QStringList *args)
{
    const QString text = command.trimmed();
    const qsizetype open = text.indexOf(QLatin1Char('('));
    if (!text.startsWith(QLatin1Char('[')) || !text.endsWith(QStringLiteral(")]")) || open < 0)
        return false;
    *name = text.mid(1, open - 1).trimmed();
    // The 3 covers the opening parenthesis and the closing )]: in [A(b)] the size is 6 and open is
    // 2, which leaves 1 character. The checks above keep the length from going negative, which mid
    // would take as the whole rest.
    const QString inner = text.mid(open + 1, text.size() - open - 3);
    args->clear();
    if (inner.isEmpty())
        return !name->isEmpty();
    // Fields are split at commas; a field between double quotes keeps its commas and
    // parentheses, and a doubled quote inside it stands for one quote.
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < inner.size(); ++i) {
        const QChar c = inner.at(i);
        if (c == QLatin1Char('"')) {
            // Inside quotes a pair of quotes is one literal quote and both are consumed: a field
            // of four quotes opens, adds one quote and closes.
            if (quoted && i + 1 < inner.size() && inner.at(i + 1) == QLatin1Char('"')) {
                current += c;
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == QLatin1Char(',') && !quoted) {
            args->append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    args->append(current);
    return !quoted && !name->isEmpty();
}

// Lower-cases ASCII letters and turns each run of other characters into one underscore: "My Tools
// (2)" becomes my_tools_2_. Names that differ only in case or punctuation can give the same
// result, and so the same file.
QString ProgmanService::safeFileName(const QString &name)
{
    QString safe;
    for (QChar c : name) {
        if ((c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-') || c == QLatin1Char('_'))
            safe += c.toLower();
        else if (!safe.endsWith(QLatin1Char('_')))
            safe += QLatin1Char('_');
    }
    return safe.isEmpty() ? QStringLiteral("_") : safe;
}

QString ProgmanService::escapeString(const QString &value)
{
    QString out;
    for (QChar c : value) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        default: out += c;
        }
    }
    // Readers of the format drop blanks after the equals sign, so a leading blank must be escaped;
    // one is enough, as the rest then follow a visible character.
    if (out.startsWith(QLatin1Char(' ')))
        out.replace(0, 1, QStringLiteral("\\s"));
    return out;
}

// Doubles percent signs, which would otherwise start a field code, then quotes and escapes where
// needed. The result still has to pass through escapeString: a dollar sign in a path is \$ here
// and \\$ in the entry.
QString ProgmanService::quoteExecArgument(const QString &arg)
{
    QString body = arg;
    body.replace(QLatin1Char('%'), QStringLiteral("%%"));
    if (!needsQuotes(arg))
        return body;
    QString quoted = QStringLiteral("\"");
    for (QChar c : body) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

bool ProgmanService::execute(const QString &, const QString &command)
{
    QString name;
    QStringList args;
    if (!parseCommand(command, &name, &args))
        return false;
    if (name.compare(QStringLiteral("CreateGroup"), Qt::CaseInsensitive) == 0)
        return !args.isEmpty() && createGroup(args.first());
    if (name.compare(QStringLiteral("ShowGroup"), Qt::CaseInsensitive) == 0)
        return !args.isEmpty();
    if (name.compare(QStringLiteral("AddItem"), Qt::CaseInsensitive) == 0)
        return addItem(args);
    return false;
}

bool ProgmanService::createGroup(const QString &name)
{
    group_ = name;
    const QString id = kPrefix + safeFileName(name);
    const QString directory = QStringLiteral("[Desktop Entry]\nType=Directory\nName=%1\n").arg(escapeString(name));
    const QString menu = QStringLiteral(
        "<Menu>\n  <Name>Applications</Name>\n  <Menu>\n    <Name>%1</Name>\n"
        "    <Directory>%1.directory</Directory>\n    <Include><Category>X-%1</Category></Include>\n"
        "  </Menu>\n</Menu>\n").arg(id);
    return writeText(places_.directoriesDir + QLatin1Char('/') + id + QStringLiteral(".directory"), directory)
        && writeText(places_.menusDir + QLatin1Char('/') + id + QStringLiteral(".menu"), menu);
}

bool ProgmanService::addItem(const QStringList &args)
{
    if (args.isEmpty() || args.first().isEmpty() || group_.isEmpty())
        return false;
    const QString target = QFileInfo(args.value(0)).absoluteFilePath();
    const QString itemName = args.value(1).isEmpty() ? QFileInfo(target).fileName() : args.value(1);
    const QString icon = args.value(2).isEmpty() ? QString() : QFileInfo(args.value(2)).absoluteFilePath();

    // Programs run themselves; documents open in the program the desktop associates with them.
    QString exec = quoteExecArgument(target);
    if (!isProgram(target))
        exec = QStringLiteral("xdg-open ") + exec;

    const QString groupId = kPrefix + safeFileName(group_);
    // Both values go in with one arg call: with chained calls, a %2 inside the item name would be
    // replaced by the command.
    QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n")
                        .arg(escapeString(itemName), escapeString(exec));
    if (!icon.isEmpty())
        entry += QStringLiteral("Icon=%1\n").arg(escapeString(icon));
    entry += QStringLiteral("Categories=X-%1;\n").arg(groupId);
    // The name depends on group and item name alone, so adding an item again replaces its entry.
    const QString file = places_.applicationsDir + QLatin1Char('/') + groupId + QLatin1Char('-')
                       + safeFileName(itemName) + QStringLiteral(".desktop");
    return writeText(file, entry);
}

}  // namespace qs
