#pragma once
// The settings dialog writes "not defined" for a browser path or stamp file the user never
// filled in. Whoever reads those keys must take that text as no value at all, or it would
// start a program or open a file of that name. Header-only, so readers need no library.

#include <QString>

namespace quillst {

inline const QString kNotDefined = QStringLiteral("not defined");

// The value as read, or "" when it is the placeholder for no value.
inline QString settingOrUnset(const QString &value)
{
    return value == kNotDefined ? QString() : value;
}

}  // namespace quillst
