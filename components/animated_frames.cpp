/*
 * Wraps frame numbers and works out each timer step.
 */
#include "components/animated_frames.h"

namespace qs {

int normaliseFrame(int value, int frameCount)
{
    if (frameCount < 1)
        frameCount = 1;
    if (value < 0)
        return frameCount - 1;
    return value % frameCount;
}

// With 4 frames and no loop, forward from 2 gives 3 and stops; from 3 it wraps to 0 and runs on.
FrameStep stepFrame(int frame, int frameCount, bool reverse, bool loop)
{
    const int count = frameCount < 1 ? 1 : frameCount;
    const int next = normaliseFrame(reverse ? frame - 1 : frame + 1, count);
    const int end = reverse ? 0 : count - 1;
    return {next, !loop && next == end};
}

}  // namespace qs
