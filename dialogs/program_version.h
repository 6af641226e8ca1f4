#pragma once
// The one version text of the editor: the splash and About windows show it, the settings
// file and generated comments carry it.

#include <QString>

namespace quillst {

inline const QString ProgramVersion = QStringLiteral("1.0 build 19.0");

}  // namespace quillst
