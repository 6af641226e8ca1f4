#pragma once
// The IMG line with a video source that the video clip dialog hands over, built from the
// dialog's values alone.

#include <QString>

namespace quillst {

struct VideoClipValues {
    enum Alignment { Left, Right, Center };
    enum StartOption { StartOnOpen, StartOnMouseOver, StartOnBoth };

    QString clipName;     // the AVI file, without its directory
    QString pictureName;  // the GIF file, without its directory
    bool infiniteLoops = false;
    int loops = 0;
    int loopDelay = 0;
    Alignment alignment = Center;
    StartOption start = StartOnOpen;
    int height = 0;
    int width = 0;
};

// DYNSRC, SRC, START, LOOP, HEIGHT, WIDTH, LOOPDELAY, ALIGN; sizes and the delay are left out
// when 0, the loop count never.
QString buildVideoClipLine(const VideoClipValues &values);

}  // namespace quillst
