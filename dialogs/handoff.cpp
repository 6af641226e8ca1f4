/*
 * Keeps one result per pending flag in memory and manages the hand-off file beside it. A dialog
 * calls one of the handOver functions; the receiver then tests isPending(), reads result() and
 * calls clear(). The flag's number is the index into both the fixed table and the results.
 */
#include "dialogs/handoff.h"

#include "platform/view_request.h"

#include "platform/app_paths.h"
#include "platform/atomic_file.h"

#include <QFile>
#include <QFileInfo>
#include <array>

namespace quillst {

namespace {

struct FlagInfo {
    const char *name;
    ResultPlace place;
};

// The rows must stand in the order of PendingFlag, since the flag is the index. A flag added to
// the enum without a row here shifts nothing visibly: the last row is left with a null name and
// the place HandoffFile.
constexpr std::array<FlagInfo, PendingFlagCount> kFlags = {{
    {"PendingFontColor", ResultPlace::Clipboard},
    {"PendingImage", ResultPlace::HandoffFile},
    {"PendingUndo", ResultPlace::Clipboard},
    {"PendingFrames", ResultPlace::DialogMemo},
    {"PendingVideo", ResultPlace::HandoffFile},
    {"PendingMarquee", ResultPlace::HandoffFile},
    {"PendingPaste", ResultPlace::Clipboard},
    {"PendingTable", ResultPlace::Clipboard},
    {"PendingBody", ResultPlace::HandoffFile},
    {"PendingRuler", ResultPlace::HandoffFile},
    {"PendingList", ResultPlace::HandoffFile},
    {"PendingLink", ResultPlace::HandoffFile},
    {"PendingClientPull", ResultPlace::HandoffFile},
    {"PendingUrl", ResultPlace::Clipboard},
    {"PendingTextImport", ResultPlace::DialogMemo},
    {"PendingThumbnails", ResultPlace::Clipboard},
}};

// A function-local static is made at the first call, with no flag pending.
std::array<PendingResult, PendingFlagCount> &results()
{
    static std::array<PendingResult, PendingFlagCount> all;
    return all;
}

QByteArray linesWithBreaks(const QStringList &lines)
{
    QByteArray bytes;
    // The last line gets its break too: "a" and "b" become six bytes, and an empty list gives an
    // empty file.
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

}  // namespace

// at() checks the index, so PendingFlagCount, which is no real flag, throws instead of reading
// past the table.
ResultPlace resultPlaceOf(PendingFlag flag) { return kFlags.at(flag).place; }

QString pendingFlagName(PendingFlag flag) { return QString::fromLatin1(kFlags.at(flag).name); }

namespace Handoff {

QString filePath() { return qs::AppPaths::rootFile(QStringLiteral("htmltmp.tmp")); }

QString handOverFile(PendingFlag flag, const QStringList &lines)
{
    const QString error = qs::writeFileAtomically(filePath(), linesWithBreaks(lines), qs::kPrivateFileMode);
    if (!error.isEmpty())
        return error;
    // Reached only after the file is written. The whole entry is replaced, so a second hand-over
    // under the same flag takes the place of the first.
    results().at(flag) = {true, lines, {}};
    return {};
}

void handOverClipboardText(PendingFlag flag, const QString &copiedText)
{
    results().at(flag) = {true, {}, copiedText};
}

void handOverMemoLines(PendingFlag flag, const QStringList &memoLines)
{
    results().at(flag) = {true, memoLines, {}};
}

bool isPending(PendingFlag flag) { return results().at(flag).pending; }

// The reference points into the shared array, so clear() empties what the caller is looking at;
// copy what is needed later.
const PendingResult &result(PendingFlag flag) { return results().at(flag); }

void clear(PendingFlag flag) { results().at(flag) = {}; }

void clearAll()
{
    for (PendingResult &r : results())
        r = {};
}

QString deleteFile()
{
    const QString path = filePath();
    const QFileInfo info(path);
    // exists() follows a link and is false when its target is gone; isSymLink() still finds such a
    // link.
    if (!info.exists() && !info.isSymLink())
        return {};
    if (info.isDir())
        return qs::writeErrorText(path, QStringLiteral("a directory stands in its place"));
    QFile file(path);
    return file.remove() ? QString() : qs::writeErrorText(path, file.errorString());
}

QString viewRequestPath()
{
    // Without qs:: the name would mean this function itself and recurse; the two functions below
    // need it for the same reason.
    return qs::viewRequestPath();
}

QString writeViewRequest(const QString &documentName)
{
    return qs::writeViewRequest(documentName);
}

QString readViewRequest()
{
    return qs::readViewRequest();
}

}  // namespace Handoff

}  // namespace quillst
