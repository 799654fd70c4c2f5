// The last building step: the aspect-lock toggle, the four rows of preset and tool
// buttons at the foot of the Controls page, and the line ratio's arrows.
#include "controlwindow/LayoutRecords.h"

using namespace cwlayout;
using CW = ControlWindow;

// #event turns the event name into a string and control##_##event pastes the handler's name. So
// ON(PsBttnPhi, Action) gives the pair "Action" and &ControlWindow::PsBttnPhi_Action. A binding
// names a member that must exist, so each bound handler needs a body, even an empty one.
#define ON(control, event) CW::Binding{#event, &CW::control##_##event}

namespace {

// Preset buttons never take the keyboard focus themselves; their handlers give it.
constexpr unsigned kPreset = IconOnly | WhiteFace;

// Every preset is a 26 by 26 bevel button with its top-left corner at (left, top), in the system
// font and with kPreset's flags. extra adds more flags, as BlackFace does for PsBttnGoldenSpiralP.
// The tip is read as UTF-8, and an empty tip leaves the button without a tooltip.
CW::Record preset(const char* name, int left, int top, const char* picture, const char* tip, int tabIndex,
                  std::vector<CW::Binding> events, unsigned extra = 0)
{
    // events is moved into the record, so the vector each call builds is handed over rather than
    // copied element by element.
    return CW::Record{name, Kind::BevelButton, 1, {left, top, 26, 26}, {}, QString::fromUtf8(tip), picture,
                      Font::SystemDefault, tabIndex, kPreset | extra, nullptr, std::move(events)};
}

} // namespace

// The table is built on the first call and kept for the rest of the run, so the returned reference
// never dangles. The first two rows bind Action, MouseEnter and MouseWheel, plus MouseDown only on
// the eight buttons whose handlers give focus on a press. The guide-line buttons bind Action and
// MouseEnter. The four tools bind Action alone, so passing over them leaves the shared preset
// index untouched.
const std::vector<CW::Record>& PresetPanelRecords()
{
    // List order and tab index differ. The lock, listed first, takes 184, between the square's 180
    // and the rectangle's 190. The rectangle, listed last in row 1, still comes before the golden
    // rectangle (195) and the spirals (200, 205). In row 2 the face's 230 precedes the market's
    // 235, and the guide lines skip 255. Rows lie 30 pixels apart, from 552 to 642, and the
    // arrows' 316 is the highest index of all.
    static const std::vector<CW::Record> records = {
        {"CWAspectLockBttn", Kind::BevelButton, 1, {166, 332, 18, 23}, {},
         QStringLiteral("Lock / Unlock aspect ratio on current setting"), "qvicon15lockopen", Font::TahomaDefault, 184,
         IconOnly | WhiteFace, nullptr, {ON(CWAspectLockBttn, Action)}},
        // Row 1, grid presets; the spirals are made before the two rectangles.
        preset("PsBttnPhi", 5, 552, "qvicon20pvphigrid", "Phi", 170,
               {ON(PsBttnPhi, Action), ON(PsBttnPhi, MouseEnter), ON(PsBttnPhi, MouseWheel), ON(PsBttnPhi, MouseDown)}),
        preset("PsBttnFibonacci", 30, 552, "qvicon20pvfibonacci", "Fibonacci", 175,
               {ON(PsBttnFibonacci, Action), ON(PsBttnFibonacci, MouseEnter), ON(PsBttnFibonacci, MouseWheel),
                ON(PsBttnFibonacci, MouseDown)}),
        preset("PsBttnSquare", 55, 552, "qvicon20pvsquare", "Square", 180,
               {ON(PsBttnSquare, Action), ON(PsBttnSquare, MouseEnter), ON(PsBttnSquare, MouseWheel),
                ON(PsBttnSquare, MouseDown)}),
        preset("PsBttnGoldenSpiralP", 130, 552, "qvicon20pvgoldenspiral", "Golden Spiral", 200,
               {ON(PsBttnGoldenSpiralP, Action), ON(PsBttnGoldenSpiralP, MouseEnter),
                ON(PsBttnGoldenSpiralP, MouseWheel)},
               BlackFace),
        preset("PsBttnGoldenSpiralL", 155, 552, "qvicon20pvgoldenspiralL", "Golden Spiral", 205,
               {ON(PsBttnGoldenSpiralL, Action), ON(PsBttnGoldenSpiralL, MouseEnter),
                ON(PsBttnGoldenSpiralL, MouseWheel)}),
        preset("PsBttnGoldenRectangle", 105, 552, "qvicon20pvgoldenrectangle", "Golden Rectangle", 195,
               {ON(PsBttnGoldenRectangle, Action), ON(PsBttnGoldenRectangle, MouseEnter),
                ON(PsBttnGoldenRectangle, MouseWheel)}),
        preset("PsBttnRectangle", 80, 552, "qvicon20pvrectangles", "Rectangle", 190,
               {ON(PsBttnRectangle, Action), ON(PsBttnRectangle, MouseEnter), ON(PsBttnRectangle, MouseWheel),
                ON(PsBttnRectangle, MouseDown)}),
        // Row 2, figure presets.
        preset("PsBttnCircle", 5, 582, "qvicon20pvcircle", "Circle", 210,
               {ON(PsBttnCircle, Action), ON(PsBttnCircle, MouseEnter), ON(PsBttnCircle, MouseWheel),
                ON(PsBttnCircle, MouseDown)}),
        preset("PsBttnOval", 30, 582, "qvicon20pvoval", "Oval", 215,
               {ON(PsBttnOval, Action), ON(PsBttnOval, MouseEnter), ON(PsBttnOval, MouseWheel),
                ON(PsBttnOval, MouseDown)}),
        preset("PsBttnTriangle", 55, 582, "qvicon20pvtriangle", "Triangle", 220,
               {ON(PsBttnTriangle, Action), ON(PsBttnTriangle, MouseEnter), ON(PsBttnTriangle, MouseDown),
                ON(PsBttnTriangle, MouseWheel)}),
        preset("PsBttnPentagon", 80, 582, "qvicon20pvpentagon", "Pentagon", 225,
               {ON(PsBttnPentagon, Action), ON(PsBttnPentagon, MouseEnter), ON(PsBttnPentagon, MouseDown),
                ON(PsBttnPentagon, MouseWheel)}),
        preset("PsBttnMarket", 105, 582, "qvicon20pvmarket", "Market", 235,
               {ON(PsBttnMarket, Action), ON(PsBttnMarket, MouseEnter), ON(PsBttnMarket, MouseWheel)}),
        preset("PsBttnFace", 130, 582, "qvicon20pvface", "Face", 230,
               {ON(PsBttnFace, Action), ON(PsBttnFace, MouseEnter), ON(PsBttnFace, MouseWheel)}),
        preset("PsBttnLevin", 155, 582, "qvicon20pvlevin", "Dental", 240,
               {ON(PsBttnLevin, Action), ON(PsBttnLevin, MouseEnter), ON(PsBttnLevin, MouseWheel)}),
        // Row 3 and the start of row 4, guide-line presets, without tooltips.
        preset("PsBttnDiagNone", 5, 612, "qvicon20pvdiagonalnone", "", 245,
               {ON(PsBttnDiagNone, Action), ON(PsBttnDiagNone, MouseEnter)}),
        preset("PsBttnDiagCross", 29, 612, "qvicon20pvdiagonalcross", "", 250,
               {ON(PsBttnDiagCross, Action), ON(PsBttnDiagCross, MouseEnter)}),
        preset("PsBttnDiagAV", 55, 612, "qvicon20pvdiagonalav", "", 260,
               {ON(PsBttnDiagAV, Action), ON(PsBttnDiagAV, MouseEnter)}),
        preset("PsBttnDiagL382", 80, 612, "qvicon20pvL382", "", 265,
               {ON(PsBttnDiagL382, Action), ON(PsBttnDiagL382, MouseEnter)}),
        preset("PsBttnDiagL618", 105, 612, "qvicon20pvL618", "", 270,
               {ON(PsBttnDiagL618, Action), ON(PsBttnDiagL618, MouseEnter)}),
        preset("PsBttnDiagV382", 130, 612, "qvicon20pvV382", "", 275,
               {ON(PsBttnDiagV382, Action), ON(PsBttnDiagV382, MouseEnter)}),
        preset("PsBttnDiagV618", 155, 612, "qvicon20pvV618", "", 280,
               {ON(PsBttnDiagV618, Action), ON(PsBttnDiagV618, MouseEnter)}),
        preset("PsBttnDiag382382", 5, 642, "qvicon20pv382382", "", 285,
               {ON(PsBttnDiag382382, Action), ON(PsBttnDiag382382, MouseEnter)}),
        preset("PsBttnDiag3821000", 30, 642, "qvicon20pv3821000", "", 290,
               {ON(PsBttnDiag3821000, Action), ON(PsBttnDiag3821000, MouseEnter)}),
        preset("PsBttnDiag5001000", 55, 642, "qvicon20pv5001000", "", 295,
               {ON(PsBttnDiag5001000, Action), ON(PsBttnDiag5001000, MouseEnter)}),
        // The tools at the end of row 4.
        preset("PsBttnZoom", 80, 642, "qvicon20zoom", "Zoom", 300, {ON(PsBttnZoom, Action)}),
        preset("PsBttnPrinter", 105, 642, "qvicon20printer", "Print", 305, {ON(PsBttnPrinter, Action)}),
        preset("PsBttnDefaultSave", 130, 642, "qvicon20datasave", "Save settings as default", 310,
               {ON(PsBttnDefaultSave, Action)}),
        preset("PsBttnAOT", 155, 642, "qvicon20AOTOn", "Always on Top", 315, {ON(PsBttnAOT, Action)}),
        {"CWGridWidthArrow1", Kind::Arrows, 1, {96, 441, 13, 22}, {},
         QStringLiteral("Change ratio by 0.001, or 0.01 when holding Control/Option key"), nullptr, Font::None, 316, 0,
         nullptr, {ON(CWGridWidthArrow1, Down), ON(CWGridWidthArrow1, Up)}},
    };
    // Every caller shares this one table, and since it is const, no caller can change what later
    // calls see.
    return records;
}

// Each record of batch 3 is passed to Build in turn, so the controls come into being in the
// batch's order.
void ControlWindow::_CreateControls3()
{
    for (const Record& record : cwlayout::Batch(3))
        Build(record);
}
