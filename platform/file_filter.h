#pragma once
// File dialog filters: the class library's "Stampfiles quillstead|*.STP|All|*.*" as a Qt name
// filter list. Masks match either case, as they did on Windows: each mask comes as written,
// in lower case and in upper case, "Stampfiles quillstead (*.STP *.stp);;All (*.*)".

#include <QString>

namespace qs {

QString qtNameFilters(const QString &filter);

}  // namespace qs
