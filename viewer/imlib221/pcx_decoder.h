// PCX pictures: 1, 2, 4 and 8 bits in one plane, 1 bit in 3 or 4 planes, 8 bits in 3 planes.
// Every length in the file is checked against the data, so a damaged file gives a null image.
#pragma once

#include <QByteArray>
#include <QImage>
#include <functional>

namespace quillst {

// `progress` (optional) is called with a percentage after each row; false stops the read.
QImage decodePcx(const QByteArray &data, const std::function<bool(int)> &progress = {});

} // namespace quillst
