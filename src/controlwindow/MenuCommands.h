#pragma once
// Pieces shared by the control window's menu commands.
#include "app/ControlModule.h"

#include <QString>
#include <optional>

class ControlWindow;

namespace menucommands {

// The golden ratio the two golden mattes aim at: this eleven-decimal value exactly.
constexpr double kMattePhi = 1.61803398875;

// The border that, added around a grid of gridWidth x gridHeight, makes the overlay's area
// over the grid's area come nearest to the golden ratio (a tie takes the larger border).
// An empty grid gives 0; nullopt when no border reaches the ratio (a negative size).
std::optional<Integer> GoldenMatteOutFromGrid(Integer gridWidth, Integer gridHeight);

// The border that, inside an overlay of overlayWidth x overlayHeight, leaves a grid whose
// area the overlay's area divides nearest to the golden ratio (a tie takes the smaller
// border); nullopt when no border inside the overlay reaches the ratio.
std::optional<Integer> GoldenMatteInFromBorder(Integer overlayWidth, Integer overlayHeight);

// One grid set up in a single step from the View menu: the control texts and settings it
// writes, in the order the steps below give. A null word pointer or an empty text skips
// that step.
struct Preset {
    enum class Lock { Untouched, Closed, Released };
    Lock lock = Lock::Untouched;
    bool closeDataWindow = true;           // close the data window first when it is shown
    std::optional<Integer> orientation;    // stored directly before the ratio
    double ratio = 1.61803398874989;       // stored directly
    const QString* aspect = nullptr;       // a word of the aspect box ...
    QString aspectText;                    // ... or a number text
    const QString* axisH = nullptr;
    const QString* axisV = nullptr;
    QString border;                        // "0" or empty
    QString brush;                         // "1" or empty
    const QString* progression = nullptr;  // both progression boxes
    QString lineCountH;
    QString lineCountV;
    const QString* orientationWord = nullptr;
    const QString* ratioWord = nullptr;
    const QString* shape = nullptr;
    const QString* borderType = nullptr;
    // Tails: a fixed grid and overlay size, a fixed width only, or the pentagram flag.
    std::optional<Integer> width;
    std::optional<Integer> height;
    std::optional<bool> pentagram;
};

// Runs a preset on the control window:
//  1. the overlay must exist (nil-object fault otherwise, before anything changed); hide it
//  2. the aspect lock: closed (flag, closed-lock icon), released (flag, aspect box on the
//     variable word, open-lock icon) or untouched
//  3. close the data window when it is shown (unless the preset leaves it alone)
//  4. orientation and ratio, directly
//  5. the aspect box, the axis boxes, border, line width, progressions, line counts, the
//     orientation box, ratio box, shape box and border-type box, each write running the
//     control's change handler before the next step
//  6. "Open with last settings used" cleared
//  7. the tail: fixed size, fixed width or the pentagram flag
//  8. show the overlay and rebuild its picture and mask at the final size
void RunPreset(ControlWindow* window, const Preset& preset);

} // namespace menucommands
