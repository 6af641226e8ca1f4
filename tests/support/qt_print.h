#pragma once
// Failure messages name Qt strings by their text in quotes, not by their UTF-16 units.

#include <QString>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
