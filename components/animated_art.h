#pragma once
// Frame strips drawn in code for the animations the programs ship: each is a row of
// `frames` square frames of `size` pixels on a white ground (white is their transparent colour).

#include <QImage>

namespace qs {

// A sheet of paper whose corner arrow turns once round over the strip.
QImage pageArrowStrip(int frames = 8, int size = 32);
// A diskette whose write light blinks and whose shutter slides open and shut.
QImage diskStrip(int frames = 8, int size = 32);

}  // namespace qs
