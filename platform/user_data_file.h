#pragma once
// Data files the user changes (macro.dat, url.dat) ship beside the program, which the user
// cannot write; each user works on a private copy in the private data directory,
// made from the shipped file the first time it is asked for.

#include <QString>

namespace qs {

// The per-user copy of the shipped file `name`: AppPaths::rootFile(name). When no copy exists
// yet and the program ships one, the shipped file is copied there first. Returns the copy's
// path, which does not exist when nothing was shipped (the caller treats it as a missing file).
// *error (when given) gets "" or the text of a failed copy; the path is returned either way.
QString userDataFile(const QString &name, QString *error = nullptr);

}  // namespace qs
