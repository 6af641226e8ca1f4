#pragma once
// The MARQUEE element the marquee dialog hands over, and its meters' captions, from the
// dialog's values alone.

#include <QString>
#include <QStringList>

namespace quillst {

struct MarqueeValues {
    enum Direction { ToTheRight, ToTheLeft };
    enum Behaviour { Scroll, Slide, Alternate };

    QStringList text;  // the lines to scroll
    Direction direction = ToTheRight;
    Behaviour behaviour = Scroll;
    int height = 0;
    int width = 0;
    int scrollAmount = 0;
    int loops = 0;  // 0: infinite
    int vspace = 0;
    int hspace = 0;
    bool borders = false;  // in a one-cell table
};

// The table line when borders are on, the MARQUEE line, each text line as a line of its own,
// "</MARQUEE>", and "</TABLE>" when borders are on. Every line is kept whole.
QStringList buildMarqueeLines(const MarqueeValues &values);

// The six meters, in the order of their scroll bars.
enum class MarqueeMeter { Height, Width, ScrollAmount, Loops, Vspace, Hspace };
// What a meter shows for a bar position: "Height = 5", ..., "Infinite" for no loops.
QString marqueeMeterCaption(MarqueeMeter meter, int value);

}  // namespace quillst
