// The option controls of the grid: axes, progressions, orientation, border type, aspect
// with its lock, line ratio and shape. Each list's text is the setting itself; its change
// handler identifies the option by comparing the text with the current language's words
// and stores what the overlay computes with. The buttons beside the lists only write a
// list's text and leave the rest to that list's change handler.
#include "controlwindow/ControlWindow.h"

#include "app/ControlModule.h"
#include "app/StoredPictures.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "platform/Seams.h"
#include "util/Notify.h"
#include "util/Numbers.h"
#include "util/Text.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <array>
#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <limits>

using namespace ControlModule;
using namespace LanguageModule;

namespace {

// The place of the first word that equals the text, ignoring case; -1 when none does.
int FindWord(const QString& text, std::initializer_list<const QString*> words)
{
    int place = 0;
    for (const QString* word : words) {
        if (qv::SameText(text, *word))
            return place;
        ++place;
    }
    return -1;
}

// A wheel position one step up or down a cycle lo..hi, wrapping at both ends. A position
// outside the cycle (a start value, or one left by another wheel) enters it at the end
// the step runs toward: stepping down gives hi, stepping up gives lo.
Integer StepPosition(Integer position, int direction, Integer lo, Integer hi)
{
    if (direction < 0)
        return (position <= lo || position > hi) ? hi : position - 1;
    return (position >= hi || position < lo) ? lo : position + 1;
}

// ---- axes ----

// Rows of an axis list: the edge, the opposite edge, both edges, the centre, none.
using AxisRows = std::array<const QString*, 5>;
constexpr Integer kAxisCode[5] = {0, 1, 2, 2, 3};
constexpr int kCentreRow = 3;

AxisRows HorizontalRows() { return {&WordTop, &WordBottom, &WordTopBottom, &WordCenter, &WordNone}; }
AxisRows VerticalRows() { return {&WordLeft, &WordRight, &WordLeftRight, &WordCenter, &WordNone}; }

void StoreAxis(const QString& text, const AxisRows& rows, Integer& axis, Integer& symmetry)
{
    symmetry = 1;
    // "None" is tried before the centre, as the words may coincide in a language.
    switch (FindWord(text, {rows[0], rows[1], rows[2], rows[4], rows[3]})) {
    case 1:
        axis = 1;
        break;
    case 2:
        axis = 2;
        break;
    case 3:
        axis = 3;
        break;
    case 4:
        axis = 2;
        symmetry = 2;
        break;
    default: // the first row, and any text that names no axis
        axis = 0;
        break;
    }
    Overlay().RedrawGrid();
}

void NextAxis(QComboBox* box, const AxisRows& rows)
{
    const int row = FindWord(qv::TextOf(box), {rows[0], rows[1], rows[2], rows[3], rows[4]});
    if (row >= 0)
        qv::SetText(box, *rows[(row + 1) % 5]);
}

void WheelAxis(QComboBox* box, QToolButton* button, const AxisRows& rows, Integer& axis, Integer& symmetry,
               Integer& position, int deltaY)
{
    if (deltaY == 0)
        return;
    symmetry = 1;
    position = StepPosition(position, deltaY > 0 ? -1 : 1, 1, 5);
    const int row = int(position) - 1;
    qv::SetText(box, *rows[row]);
    if (row == kCentreRow)
        symmetry = 2;
    button->repaint();
    axis = kAxisCode[row];
    Overlay().RedrawGrid();
}

// ---- progression ----

void StoreProgression(const QComboBox* box, Integer& progression)
{
    const int match = FindWord(qv::TextOf(box), {&WordInward, &WordOutward});
    progression = match == 0 ? 1 : match == 1 ? 2 : 0;
    Overlay().RedrawGrid();
}

void ToggleProgression(QComboBox* box)
{
    qv::SetText(box, qv::SameText(qv::TextOf(box), WordInward) ? WordOutward : WordInward);
}

// ---- aspect ----

struct AspectRow {
    const QString* word;
    float value; // short side over long side, in single precision as the aspect is kept
};

const std::array<AspectRow, 15>& AspectRows()
{
    static const std::array<AspectRow, 15> rows = {{
        {&WordVariable2, 0.0f},
        {&Word1Phi, 0.618034f},
        {&Word11, 1.0f},
        {&WordDigital4x3, 0.75f},
        {&WordDigital16x9, 0.5625f},
        {&WordDigital16x10, 0.625f},
        {&WordPhoto4x6, 0.6666667f},
        {&WordPhoto5x7, 0.71428573f},
        {&WordPhoto8x10, 0.8f},
        {&WordPhoto11x14, 0.78571427f},
        {&WordPaper3x5, 0.6f},
        {&WordPaper85x11, 0.77272725f},
        {&WordPaper85x14, 0.60714287f},
        {&WordPaper11x17, 0.64705884f},
        {&WordPaperA4, 0.7070707f},
    }};
    return rows;
}

// The eight aspects of the button and its wheel, in the wheel's order (Variable last).
std::array<const QString*, 8> WheelAspects()
{
    return {&Word1Phi, &WordDigital4x3, &WordDigital16x9, &WordPhoto5x7, &WordPhoto8x10, &WordPaper85x11, &Word11,
            &WordVariable2};
}

// ---- ratio ----

struct RatioRow {
    const QString* word;
    double value;
};

// In the order the texts are compared.
const std::array<RatioRow, 12>& RatioRows()
{
    static const std::array<RatioRow, 12> rows = {{
        {&WordPhi, 1.618033988749895},
        {&WordPhiSquared, 2.618033988749895},
        {&WordSqRootPhi, 1.272019649514069},
        {&WordMarquardtRatio, 1.1739849967053284},
        {&WordSilverRatio, 1.3247179577},
        {&WordFibonacciSeries, 1.1235}, // a marker: the series' own lines ignore it
        {&WordSqRoot2, 1.4142135623730951},
        {&WordSqRoot3, 1.7320508075688772},
        {&WordSqRoot5, 2.23606797749979},
        {&Word1, 1.0},
        {&Word2, 2.0},
        {&Word3, 3.0},
    }};
    return rows;
}

// A number below 1 stands for its reciprocal. 0 (the row User, an emptied box, a typed
// "0." on the way to "0.5") has none, and neither has a number too small to invert: then
// the ratio in force stays until a usable number is typed.
double RatioFromNumber(double value, double current)
{
    if (!std::isfinite(value) || value == 0.0)
        return current;
    if (value < 1.0) {
        const double inverse = 1.0 / value;
        return std::isfinite(inverse) ? inverse : current;
    }
    return value;
}

} // namespace

// ---------------------------------------------------------------------------- axes

void ControlWindow::CWAxisH_TextChanged() { StoreAxis(qv::TextOf(CWAxisH), HorizontalRows(), AxisH, SymmetryH); }
void ControlWindow::CWAxisV_TextChanged() { StoreAxis(qv::TextOf(CWAxisV), VerticalRows(), AxisV, SymmetryV); }
void ControlWindow::CWAxisHBttn_Action() { NextAxis(CWAxisH, HorizontalRows()); }
void ControlWindow::CWAxisVBttn_Action() { NextAxis(CWAxisV, VerticalRows()); }

bool ControlWindow::CWAxisHBttn_MouseWheel(int, int, int, int deltaY)
{
    WheelAxis(CWAxisH, CWAxisHBttn, HorizontalRows(), AxisH, SymmetryH, AxisHNow, deltaY);
    return false;
}

bool ControlWindow::CWAxisVBttn_MouseWheel(int, int, int, int deltaY)
{
    WheelAxis(CWAxisV, CWAxisVBttn, VerticalRows(), AxisV, SymmetryV, AxisVNow, deltaY);
    return false;
}

// ---------------------------------------------------------------------------- progression

void ControlWindow::CWProgressionH_TextChanged() { StoreProgression(CWProgressionH, ProgressionH); }
void ControlWindow::CWProgressionV_TextChanged() { StoreProgression(CWProgressionV, ProgressionV); }
void ControlWindow::CWProgressionHBttn_Action() { ToggleProgression(CWProgressionH); }
void ControlWindow::CWProgressionVBttn_Action() { ToggleProgression(CWProgressionV); }

// ---------------------------------------------------------------------------- orientation

void ControlWindow::CWOrientation_TextChanged()
{
    Orientation = FindWord(qv::TextOf(CWOrientation), {&WordLandscape, &WordPortrait}) == 1 ? 1 : 0;
    MyOverlay& overlay = Overlay();
    // A grid that lies the other way is turned: width and height change places.
    if (Orientation == 0 && GridWidth < GridHeight) {
        const Integer w = GridWidth, h = GridHeight;
        GridWidth = h;
        GridHeight = w;
        overlay.ResizeGrid(h - w, w - h);
    }
    if (Orientation == 1 && GridHeight < GridWidth) {
        const Integer w = GridWidth, h = GridHeight;
        GridWidth = h;
        GridHeight = w;
        overlay.ResizeGrid(h - w, w - h);
    }
    // Applies a fixed aspect in the new direction even when nothing was turned.
    overlay.ResizeGrid(0, 0);
}

void ControlWindow::CWOrientationBttn_Action()
{
    switch (FindWord(qv::TextOf(CWOrientation), {&WordLandscape, &WordPortrait})) {
    case 0:
        qv::SetText(CWOrientation, WordPortrait);
        break;
    case 1:
        qv::SetText(CWOrientation, WordLandscape);
        break;
    default:
        break;
    }
}

bool ControlWindow::CWOrientationBttn_MouseWheel(int, int, int, int deltaY)
{
    if (deltaY != 0) {
        OrientationNow = StepPosition(OrientationNow, deltaY > 0 ? -1 : 1, 0, 1);
        qv::SetText(CWOrientation, OrientationNow == 1 ? WordPortrait : WordLandscape);
        CWOrientationBttn->repaint();
    }
    Overlay().RedrawGrid();
    return false;
}

// ---------------------------------------------------------------------------- border type

void ControlWindow::CWBorderType_TextChanged()
{
    // The overlay compares the text itself when it draws the band.
    BorderType = qv::TextOf(CWBorderType);
    Overlay().RedrawGrid();
}

void ControlWindow::CWBorderTypeBttn_Action()
{
    const std::array<const QString*, 6> rows = {&WordLineLight, &WordLightOnly, &WordLineDark,
                                                &WordDarkOnly,  &WordLineOnly,  &WordNoBorder};
    const int row = FindWord(qv::TextOf(CWBorderType), {rows[0], rows[1], rows[2], rows[3], rows[4]});
    qv::SetText(CWBorderType, row >= 0 ? *rows[row + 1] : WordLineLight);
}

bool ControlWindow::CWBorderTypeBttn_MouseWheel(int, int, int, int deltaY)
{
    if (deltaY != 0) {
        // The wheel runs light before line: its own order, not the list's.
        const std::array<const QString*, 6> wheelOrder = {&WordLightOnly, &WordLineLight, &WordDarkOnly,
                                                          &WordLineDark,  &WordLineOnly,  &WordNoBorder};
        BorderNow = StepPosition(BorderNow, deltaY > 0 ? -1 : 1, 0, 5);
        qv::SetText(CWBorderType, *wheelOrder[BorderNow]);
        CWBorderTypeBttn->repaint();
    }
    Overlay().RedrawGrid();
    return false;
}

// ---------------------------------------------------------------------------- aspect

void ControlWindow::CWAspect_TextChanged()
{
    const QString text = qv::TextOf(CWAspect);
    float value = 0.0f;
    bool named = false;
    for (const AspectRow& row : AspectRows()) {
        if (qv::SameText(text, *row.word)) {
            value = row.value;
            named = true;
            break;
        }
    }
    if (!named) {
        // Any other text, User included, is read as a number and used as it stands. One
        // beyond single precision fixes no aspect.
        const double number = qv::LeadingNumber(text);
        value = (std::isfinite(number) && std::fabs(number) <= double(FLT_MAX)) ? float(number) : 0.0f;
    }
    Aspect = double(value);
    MyOverlay& overlay = Overlay();
    overlay.ResizeGrid(0, 0);
    overlay.RedrawGrid();
}

void ControlWindow::CWAspectBttn_Action()
{
    const int match = FindWord(qv::TextOf(CWAspect), {&WordVariable2, &Word1Phi, &WordDigital4x3, &WordDigital16x9,
                                                      &WordPhoto5x7, &WordPhoto8x10, &WordPaper85x11});
    // Variable, 1:Phi, 4:3, 16:9, 5x7, 8x10, 8.5x11, 1:1, and back to Variable.
    const std::array<const QString*, 7> next = {&Word1Phi,      &WordDigital4x3, &WordDigital16x9, &WordPhoto5x7,
                                                &WordPhoto8x10, &WordPaper85x11, &Word11};
    qv::SetText(CWAspect, match >= 0 ? *next[match] : WordVariable2);
}

bool ControlWindow::CWAspectBttn_MouseWheel(int, int, int, int deltaY)
{
    if (deltaY != 0) {
        AspectNow = StepPosition(AspectNow, deltaY > 0 ? -1 : 1, 0, 7);
        qv::SetText(CWAspect, *WheelAspects()[AspectNow]);
        CWAspectBttn->repaint();
    }
    Overlay().RedrawGrid();
    return false;
}

void ControlWindow::CWAspectLockBttn_Action()
{
    const Integer w = GridWidth, h = GridHeight;
    // A grid without a width or a height has no proportion to keep, so a press on it can
    // only free the aspect.
    if (AspectLockStatus || w <= 0 || h <= 0) {
        AspectLockStatus = false;
        qv::SetText(CWAspect, WordVariable2);
        SetButtonPicture(CWAspectLockBttn, QStringLiteral("qvicon15lockopen"));
    } else {
        AspectLockStatus = true;
        // Short side over long side; the orientation below says which side is which.
        const double proportion = h < w ? double(h) / double(w) : double(w) / double(h);
        qv::SetText(CWAspect, qv::FormatMask(proportion, QStringLiteral("###.######")));
        SetButtonPicture(CWAspectLockBttn, QStringLiteral("qvicon15lockclosed"));
    }
    // The aspect's own resize may have reshaped the grid in the old orientation; the
    // orientation's resize puts the remembered size back under the new aspect.
    GridWidth = w;
    GridHeight = h;
    qv::SetText(CWOrientation, w < h ? WordPortrait : WordLandscape);
}

// ---------------------------------------------------------------------------- line ratio

void ControlWindow::CWRatio_TextChanged()
{
    const QString text = qv::TextOf(CWRatio);
    double value = 0.0;
    bool named = false;
    for (const RatioRow& row : RatioRows()) {
        if (qv::SameText(text, *row.word)) {
            value = row.value;
            named = true;
            break;
        }
    }
    if (!named)
        value = RatioFromNumber(qv::LeadingNumber(text), Ratio);
    Ratio = value;
    RatioHold = value;
    Overlay().RedrawGrid();
}

void ControlWindow::CWRatioBttn_Action()
{
    const int match = FindWord(qv::TextOf(CWRatio), {&WordPhi, &WordSqRootPhi, &WordMarquardtRatio, &WordSilverRatio,
                                                     &WordPhiSquared, &WordFibonacciSeries});
    // Phi, its square root, cube root, silver, squared, the series, 1, and back to Phi.
    const std::array<const QString*, 6> next = {&WordSqRootPhi,  &WordMarquardtRatio,  &WordSilverRatio,
                                                &WordPhiSquared, &WordFibonacciSeries, &Word1};
    qv::SetText(CWRatio, match >= 0 ? *next[match] : WordPhi);
}

namespace {
// Moves the ratio by a fine step and writes it into the box, whose handler keeps the
// ratio as written (three decimals).
void StepRatio(ControlWindow* window, double step)
{
    Ratio = Ratio + step;
    RatioHold = Ratio;
    if (Ratio < 1.0) {
        // 0 has no reciprocal: the ratio then stops at 1, where the down arrow stops too.
        const double inverse = Ratio != 0.0 ? 1.0 / Ratio : std::numeric_limits<double>::infinity();
        Ratio = std::isfinite(inverse) ? inverse : 1.0;
    }
    qv::SetText(window->CWRatio, qv::FormatMask(Ratio, QStringLiteral("#####.000")));
    window->CWGridWidthArrow1->repaint();
}

double FineStep() { return platform::ControlKeyDown() ? 0.01 : 0.001; }
} // namespace

void ControlWindow::CWGridWidthArrow1_Up() { StepRatio(this, FineStep()); }

void ControlWindow::CWGridWidthArrow1_Down()
{
    if (!(Ratio > 1.0)) {
        Ratio = 1.0;
        return;
    }
    StepRatio(this, -FineStep());
}

// ---------------------------------------------------------------------------- shape

void ControlWindow::CWShape_TextChanged()
{
    const QString text = qv::TextOf(CWShape);
    switch (FindWord(text, {&WordRectangle, &WordLevinDental, &WordPriceTime, &WordTriangleInside,
                            &WordTriangleOutside, &WordOval, &WordSpiral, &WordPentagon, &WordFace})) {
    case 1: // the dental grid: phi, at most two horizontal lines from the bottom, no double edge
        qv::SetText(CWRatio, WordPhi);
        if (qv::LeadingNumber(CWLineCountH->text()) > 2)
            qv::SetText(CWLineCountH, Word2);
        qv::SetText(CWAxisH, WordBottom);
        if (qv::SameText(qv::TextOf(CWAxisV), WordLeftRight))
            qv::SetText(CWAxisV, WordCenter);
        break;
    case 5: // ovals are shown on a light band without an edge line
        qv::SetText(CWBorderType, WordLightOnly);
        break;
    case 6: // spiral, pentagon and face are phi figures
    case 7:
    case 8:
        qv::SetText(CWRatio, WordPhi);
        break;
    default: // rectangle, price-time, triangles and unknown texts need nothing else
        break;
    }
    Overlay().RedrawGrid();
}

void ControlWindow::CWShapeBttn_Action()
{
    const std::array<const QString*, 9> cycle = {&WordRectangle, &WordTriangleInside, &WordTriangleOutside,
                                                 &WordOval,      &WordSpiral,         &WordPentagon,
                                                 &WordFace,      &WordLevinDental,    &WordPriceTime};
    const int match = FindWord(qv::TextOf(CWShape), {cycle[0], cycle[1], cycle[2], cycle[3], cycle[4], cycle[5],
                                                     cycle[6], cycle[7], cycle[8]});
    qv::SetText(CWShape, match >= 0 ? *cycle[(match + 1) % 9] : WordRectangle);
}
