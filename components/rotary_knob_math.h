#pragma once
// Arithmetic of the range control and the rotary knob: the range rules, the knob's geometry,
// hit test, angle rule and the places of its glint and indicator. No Qt, so it is tested
// without a display; rotary_knob.h draws from it.

namespace qs {

// Min, Max and Position of a range control, each a 16-bit signed value.
struct RangeValues {
    int Min = 0;
    int Max = 10;
    int Position = 5;
};

// Property writers clamp what does not fit in 16 bits.
int clampRangeValue(int value);

// Restores Min < Max and Min <= Position <= Max after one of them changed; returns whether
// Position now differs from `oldPosition`. When Max is the smallest 16-bit value Min cannot
// go below it, so Max is raised by one instead.
bool applyRangeRule(RangeValues &values, int oldPosition);

// The knob face is the circle in (x0, y0, x1, y1); 3 pixels right and below hold its shadow.
struct KnobGeometry {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    int R = 0;
    int cx = 0;
    int cy = 0;
};
KnobGeometry knobGeometry(int width, int height);

// Whether a press at (x, y) lies on the knob face (distance rounded to whole pixels).
bool knobHitTest(const KnobGeometry &g, int x, int y);

// The angle of (dx, dy) around the centre in whole degrees clockwise from 6 o'clock
// (screen y grows downwards): 6 o'clock 0, 9 o'clock 90, 12 o'clock 180, 3 o'clock 270.
int knobAngle(int dx, int dy);

// The value for a knob angle: 290 degrees of scale starting 35 degrees past 6 o'clock; the dead
// zone gives Min left of 6 o'clock and Max right of it.
int knobValueAtAngle(int min, int max, int angle);

// The value a press at (x, y) sets.
int knobValueAtPoint(const KnobGeometry &g, int min, int max, int x, int y);

// Offsets of the glint's radial points from the centre for a shimmer phase.
struct KnobGlint {
    int ox = 0;
    int oy = 0;
};
KnobGlint knobGlint(const KnobGeometry &g, int phase);

// One pie wedge of the face: from `startDeg` counter-clockwise over `spanDeg` degrees, angles
// measured counter-clockwise from 3 o'clock as on a screen.
struct KnobWedge {
    double startDeg = 0;
    double spanDeg = 0;
    bool highlight = false;  // button highlight, else button shadow
};
// The four wedges: upper right and lower left in shadow, upper left and lower right lit.
void knobWedges(const KnobGeometry &g, int phase, KnobWedge (&out)[4]);

// The indicator dot: centre and radius.
struct KnobDot {
    int x = 0;
    int y = 0;
    int r = 1;
};
KnobDot knobIndicator(const KnobGeometry &g, int min, int max, int position);

// Moves the glint one step after a paint: the phase wanders 0, 2, 4, 6, 8, 6, ... 0, 2, ...
void advanceShimmer(int &phase, int &step);

}  // namespace qs
