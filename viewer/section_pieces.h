// Walking a stretch of a section's text piece by piece, as both layout and painting do: one
// piece is a picture, or characters of one font run up to the next run or picture.
#pragma once

#include "viewer/sections.h"

#include <algorithm>

namespace quillst {

template <typename F> void TSection::forEachPiece(int start, int length, F &&piece) const
{
    const int end = start + length;
    int p = start;
    while (p < end) {
        const TFontObj &run = fonts[std::size_t(runIndexAt(p))];
        if (const TImageObj *picture = pictureAt(p)) {
            piece(p, 1, run, picture);
            ++p;
            continue;
        }
        const int n = std::min({charsToNextRun(p), charsToNextPicture(p), end - p});
        piece(p, n, run, static_cast<const TImageObj *>(nullptr));
        p += n;
    }
}

} // namespace quillst
