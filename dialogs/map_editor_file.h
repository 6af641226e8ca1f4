#pragma once
// The map editor's file: read whole for the memo and written back in the encoding and line
// breaks it was read with, so an unchanged map saves to the bytes it was loaded from.

#include "platform/text_codec.h"

#include <QString>

namespace quillst {

struct MapFileText {
    bool exists = false;  // a regular file of that name was found
    QString text;         // "\n" line breaks
    qs::TextFormat format;
    QString error;        // it exists but could not be read
};

// `name` is a path or a bare name in the current directory (found whatever its case).
MapFileText readMapFile(const QString &name);
// Replaces the file whole or not at all, through a symbolic link to the file it names; a
// read-only file is refused. Returns "" or an error text.
QString writeMapFile(const QString &name, const QString &text, const qs::TextFormat &format);

}  // namespace quillst
