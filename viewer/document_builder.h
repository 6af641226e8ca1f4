// The document builder: reads an HTML document through the reader and fills a section list
// and an anchor list, giving the document's title and base.
#pragma once

#include "viewer/sections.h"

#include <QString>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quillst {

// An anchor name as the name list keeps it and as it is looked up: a-z upper-cased, all else
// as written.
QString anchorKey(const QString &name);

// Anchor names (anchorKey), each with the section it stands in (owned by the section list).
using TNameList = std::vector<std::pair<QString, TSectionBase *>>;

struct TBuildResult {
    QString title;
    QString base;
    QString warning;   // a reading error to show the user ("Open Comment at End of HTML File");
                       // what was read before it is kept
};

// A document file that cannot be opened or read.
class EInOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Builds from document text. The lists are expected empty; sections are appended to them.
TBuildResult BuildDocumentFromText(TSectionList &sections, TNameList &names, const QString &text);

// Reads the file (decodeDocumentText) and builds from it; throws EInOutError when the file
// cannot be read.
TBuildResult BuildDocument(TSectionList &sections, TNameList &names, const QString &fileName);

// Document bytes as text: in the character set a META tag of its first 4 KB declares, when the
// platform knows it (a byte invalid there is one U+FFFD); else, and after a UTF-8 byte-order
// mark, UTF-8 when the bytes are valid UTF-8, else Windows-1252.
QString decodeDocumentText(const QByteArray &bytes);

} // namespace quillst
