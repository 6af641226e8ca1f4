#include "platform/ini_file.h"

#include "platform/atomic_file.h"

#include <QDir>
#include <QFileInfo>

namespace qs {

namespace {

bool isBlankChar(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
           c == QLatin1Char('\f') || c == QLatin1Char('\v');
}

// Blanks and tabs only: other white space may be part of a value.
QString trimmed(const QString &s) {
    qsizetype b = 0, e = s.size();
    while (b < e && isBlankChar(s[b])) ++b;
    while (e > b && isBlankChar(s[e - 1])) --e;
    return s.mid(b, e - b);
}

bool hasLineBreak(const QString &s) {
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

bool allOf(const QString &s, bool (*pred)(QChar)) {
    for (QChar c : s)
        if (!pred(c)) return false;
    return !s.isEmpty();
}

}  // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {
    if (!QFileInfo(m_path).isFile())
        return;
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly)) {
        m_readError = QStringLiteral("Unable to read %1: %2").arg(m_path, f.errorString());
        return;
    }
    parse(f.readAll());
}

bool IniFile::exists() const { return QFileInfo(m_path).isFile(); }

QString IniFile::path() const { return m_path; }

void IniFile::parse(const QByteArray &bytes) {
    m_encoding = isValidUtf8(bytes) ? TextFormat::Utf8 : TextFormat::Windows1252;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        qsizetype nl = bytes.indexOf('\n', pos);
        Line line;
        if (nl < 0) {
            line.raw = bytes.mid(pos);
            pos = bytes.size();
        } else {
            line.raw = bytes.mid(pos, nl - pos);
            line.eol = "\n";
            if (line.raw.endsWith('\r')) {
                line.raw.chop(1);
                line.eol = "\r\n";
            }
            pos = nl + 1;
        }
        parseLine(line, m_lines.isEmpty());
        m_lines << line;
    }
}

QString IniFile::decode(const QByteArray &raw) const {
    return m_encoding == TextFormat::Utf8 ? decodeUtf8(raw) : decodeWindows1252(raw);
}

QByteArray IniFile::encode(const QString &text) const { return encodeText(text, m_encoding); }

void IniFile::parseLine(Line &line, bool first) const {
    QString text = decode(line.raw);
    if (first && text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QString t = trimmed(text);
    line.kind = Line::Other;
    if (t.startsWith(QLatin1Char('['))) {
        const qsizetype close = t.indexOf(QLatin1Char(']'));
        if (close > 0) {
            line.kind = Line::Section;
            line.name = trimmed(t.mid(1, close - 1));
        }
        return;
    }
    if (t.startsWith(QLatin1Char(';')))
        return;
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (eq < 0)
        return;
    const QString key = trimmed(text.left(eq));
    if (key.isEmpty())
        return;
    line.kind = Line::Key;
    line.name = key;
    line.value = trimmed(text.mid(eq + 1));
    // "=" is one byte in both encodings and never part of another character.
    line.valueStart = line.raw.indexOf('=') + 1;
}

int IniFile::findKey(const QString &sectionName, const QString &keyName) const {
    const QString section = trimmed(sectionName), key = trimmed(keyName);
    bool inSection = false;
    for (int i = 0; i < m_lines.size(); ++i) {
        const Line &l = m_lines[i];
        if (l.kind == Line::Section)
            inSection = l.name.compare(section, Qt::CaseInsensitive) == 0;
        else if (inSection && l.kind == Line::Key && l.name.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &def) const {
    const int i = findKey(section, key);
    return i < 0 ? def : m_lines[i].value;
}

std::optional<long long> IniFile::parseInteger(const QString &text) {
    bool ok = false;
    long long v = 0;
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const QString digits = text.mid(2);
        if (allOf(digits, [](QChar c) { return isxdigit(c.unicode()) && c.unicode() < 0x80; }))
            v = digits.toLongLong(&ok, 16);
    } else {
        const QString digits =
            (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'))) ? text.mid(1) : text;
        if (allOf(digits, [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
            v = text.toLongLong(&ok, 10);
    }
    if (!ok)
        return std::nullopt;
    return v;
}

long long IniFile::readInteger(const QString &section, const QString &key, long long def) const {
    const int i = findKey(section, key);
    if (i < 0)
        return def;
    return parseInteger(m_lines[i].value).value_or(def);
}

bool IniFile::sectionExists(const QString &sectionName) const {
    const QString section = trimmed(sectionName);
    for (const Line &l : m_lines)
        if (l.kind == Line::Section && l.name.compare(section, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool IniFile::valueExists(const QString &section, const QString &key) const {
    return findKey(section, key) >= 0;
}

QByteArray IniFile::lineBreak() const {
    for (const Line &l : m_lines)
        if (!l.eol.isEmpty())
            return l.eol;
    return "\r\n";
}

void IniFile::insertLine(int at, const QString &text) {
    Line line;
    line.raw = encode(text);
    line.eol = lineBreak();
    // Keep a missing final break missing: the new line takes over the end of the file.
    if (at > 0 && at == m_lines.size() && m_lines[at - 1].eol.isEmpty()) {
        m_lines[at - 1].eol = line.eol;
        line.eol.clear();
    }
    parseLine(line, at == 0);
    m_lines.insert(at, line);
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value) {
    const QString s = trimmed(section), k = trimmed(key);
    if (s.isEmpty() || k.isEmpty() || hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value) ||
        section.contains(QLatin1Char(']')) || key.contains(QLatin1Char('=')) ||
        k.startsWith(QLatin1Char('[')) || k.startsWith(QLatin1Char(';')))
        return false;

    // A Windows-1252 file that cannot hold the new text becomes UTF-8, every line re-encoded
    // from its characters, rather than losing the text to question marks.
    bool fits = true;
    if (m_encoding == TextFormat::Windows1252)
        encodeWindows1252(section + key + value, &fits);
    if (!fits)
        convertToUtf8();

    const int i = findKey(section, key);
    if (i >= 0) {
        Line &l = m_lines[i];
        l.raw = l.raw.left(l.valueStart) + encode(value);
        l.value = trimmed(value);
        return true;
    }
    const QString keyLine = key + QLatin1Char('=') + value;
    // The end of the first section of that name: after its last line that is not blank.
    int header = -1, last = -1;
    for (int j = 0; j < m_lines.size(); ++j) {
        const Line &l = m_lines[j];
        if (l.kind == Line::Section) {
            if (header >= 0)
                break;
            if (l.name.compare(s, Qt::CaseInsensitive) == 0)
                header = last = j;
        } else if (header >= 0 && !trimmed(decode(l.raw)).isEmpty()) {
            last = j;
        }
    }
    if (header >= 0) {
        insertLine(last + 1, keyLine);
    } else {
        insertLine(int(m_lines.size()), QLatin1Char('[') + section + QLatin1Char(']'));
        insertLine(int(m_lines.size()), keyLine);
    }
    return true;
}

void IniFile::convertToUtf8() {
    for (Line &l : m_lines)
        l.raw = decode(l.raw).toUtf8();
    m_encoding = TextFormat::Utf8;
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        parseLine(m_lines[i], i == 0);
}

bool IniFile::writeInteger(const QString &section, const QString &key, long long value) {
    return writeString(section, key, QString::number(value));
}

QByteArray IniFile::bytes() const {
    QByteArray out;
    for (const Line &l : m_lines)
        out += l.raw + l.eol;
    return out;
}

QString IniFile::save(QFile::Permissions perms) {
    // A file that exists but could not be read must not be replaced by what little we know.
    if (!m_readError.isEmpty())
        return m_readError;
    const QString dir = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(dir))
        return writeErrorText(m_path, QStringLiteral("cannot create the directory %1").arg(dir));
    // The user's own file: through a link to the file it names, and never over a read-only one.
    return writeUserFile(m_path, bytes(), perms);
}

}  // namespace qs
