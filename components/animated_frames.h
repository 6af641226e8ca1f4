#pragma once
// The frame rules of TAnimated, apart from the widget: how a frame number is taken, and one
// timer step forwards or backwards with the non-looping stop.

namespace qs {

// A negative value selects the last frame; any other is taken modulo the frame count.
// Frame counts below 1 are taken as 1.
int normaliseFrame(int value, int frameCount);

struct FrameStep {
    int frame;  // the frame to show after the tick
    bool stop;  // a non-looping run has reached its end
};

FrameStep stepFrame(int frame, int frameCount, bool reverse, bool loop);

}  // namespace qs
