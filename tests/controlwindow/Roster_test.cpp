// The control palette's roster: every control under its name, of its kind, on its page, at
// its place and size, with its design-time text, help tag, picture and bound events.
#include "support/Fixture.h"

#include "controlwindow/ControlWindow.h"
#include "util/Fault.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QToolButton>
#include <map>
#include <memory>

namespace {

// One row per control. The control is found by its object name and must match every column
// exactly, so changing any control's design values needs the matching row changed here.
struct Expected {
    // Matched letter for letter by findChild, so a change of case fails the lookup.
    const char* name;
    // Compared with the class name from the meta-object, so a subclass of the named kind does not
    // pass.
    const char* kind;
    int page; // 0 the panel itself, 1 Controls, 2 Options, 3 Keys
    // Geometry within the page. For the panel's row, x and y go unused, since the panel is checked
    // at (0, MenuBarHeight).
    int x, y, w, h;
    // What shownText reads from the control. It is an empty QString where the control shows no
    // text, or where its kind has none.
    QString text;
    // Compared with toolTip exactly as stored, trailing carriage returns included. The raw text
    // therefore differs from what ShownHelpTag shows.
    QString tip;
    const char* picture; // "" when none
    const char* events;  // bound events in binding order, comma-separated
};

// Shared by the horizontal progression list and its label. The list's tip adds one trailing
// carriage return, the vertical list's tip adds two, and the labels add none.
const QString progH = QStringLiteral(
    "Type of Progression for horizontal gridlines:\r\rInward: 1 to 0 by 0.618 or the chosen Line Ratio\r"
    "Outward: 1 to \u221E by 1.618 or the chosen Line Ratio");
// Differs from the horizontal text only in its first line.
const QString progV = QStringLiteral(
    "Type of Progression for vertical gridlines:\r\rInward: 1 to 0 by 0.618 or the chosen Line Ratio\r"
    "Outward: 1 to \u221E by 1.618 or the chosen Line Ratio");
// Keys page text as the text area holds it: paragraphs parted by empty lines.
const QString keys = QStringLiteral(
    "Hold the Control Key while resizing the grid with the mouse to lock the center in place.\n\n"
    "Enable keyboard control of the grid by clicking on this \"Keys\" tab and using the left, right, up and down "
    "cursor keys:\n\n"
    "\u00B7 Shift with the cursor keys moves the grid on the desktop.\n\n"
    "\u00B7 Alt/Option with the cursor keys changes the size of the grid.\n\n"
    "The MouseWheel changes the options by clicking on and/or hovering over the controls and icons.\n\n"
    "Shift with MouseWheel when hovering over the H Width and V Height icons moves the grid.\n");

// Builds row strings from UTF-8 literals, so the non-ASCII characters in the rows arrive as
// written.
QString S(const char* s) { return QString::fromUtf8(s); }

// Transcribed from the layout tables, section by section.
const std::vector<Expected>& expectedRoster()
{
    // Built once on the first call and handed out by reference; the test asserts the count of 120
    // rows before walking them.
    static const std::vector<Expected> rows = {
        // The panel.
        {"TabPanel", "TabPanelControl", 0, 0, 0, 190, 672, S("Controls\rOptions\rKeys"), {}, "", ""},
        // Toolbar.
        {"CWAppWidthBttn", "QToolButton", 1, 3, 35, 24, 24, {},
         S("Change Control Window from Basic to Advanced to Expert to Preset mode"), "qvicon20windowsize", "Action"},
        {"CWSnapshotBttn", "QToolButton", 1, 29, 35, 24, 24, {},
         S("Save the image inside the border area to an image file"), "qvicon20camera", "Action"},
        {"CWCopyBttn", "QToolButton", 1, 55, 35, 24, 24, S(" "), S("Copy image to clipboard"), "qvicon20copy", "Action"},
        {"CWResetBttn", "QToolButton", 1, 81, 35, 24, 24, {}, S("Reset all controls to default values"), "qvicon20reset",
         "Action"},
        {"CWFileWriteBttn", "QToolButton", 1, 107, 35, 24, 24, {}, S("Save program settings to disk"),
         "qvicon20datasave", "Action"},
        {"CWFileReadBttn", "QToolButton", 1, 133, 35, 24, 24, {}, S("Load saved program settings"), "qvicon20dataload",
         "Action"},
        {"CWDataWindowBttn", "QToolButton", 1, 159, 35, 24, 24, {}, S("Display XY coodinates of gridlines"), "qvicon20xy",
         "Action"},
        // Basic band.
        {"CWClickText", "QLabel", 1, 4, 55, 172, 20, S("Basic Grid Properties"),
         S("Click on the icons below to change the control values or cycle through the most common options.  The "
           "mousewheel can also be used to change values or options."),
         "", ""},
        {"CWLineCountHBttn", "QToolButton", 1, 1, 74, 28, 28, {}, S("Horizontal gridlines"), "qvicon22lineshor",
         "Action,MouseWheel"},
        {"CWLineCountH", "QLineEdit", 1, 29, 76, 66, 24, S("1"), S("Number of horizontal grid lines"), "",
         "TextChange,MouseWheel,KeyDown"},
        {"CWLineArrowH", "UpDownArrows", 1, 96, 77, 13, 22, {}, S("Number of horizontal grid lines"), "", "Down,Up"},
        {"CWLineCountHText", "QLabel", 1, 115, 77, 68, 22, S("H Lines"), S("Number of horizontal grid lines"), "", ""},
        {"CWLineCountVBttn", "QToolButton", 1, 1, 99, 28, 28, {}, S("Vertical gridlines"), "qvicon22linesvert",
         "Action,MouseWheel"},
        {"CWLineCountV", "QLineEdit", 1, 29, 101, 66, 24, S("1"), S("Number of vertical grid lines"), "",
         "TextChange,MouseWheel,KeyDown"},
        {"CWLineArrowV", "UpDownArrows", 1, 96, 102, 13, 22, {}, S("Number of vertical grid lines"), "", "Up,Down"},
        {"CWLineCountVText", "QLabel", 1, 115, 102, 66, 22, S("V Lines"), S("Number of vertical grid lines"), "", ""},
        {"CWAxisHBttn", "QToolButton", 1, 1, 124, 28, 28, {}, S("Horizontal Axis"), "qvicon22axish", "Action,MouseWheel"},
        {"CWAxisH", "QComboBox", 1, 29, 126, 80, 24, S("Top"), S("Axis of the horizontal grid lines"), "",
         "Open,TextChanged"},
        {"CWAxisHText", "QLabel", 1, 115, 127, 68, 22, S("H Axis"), S("axis of horizontal grid lines"), "", ""},
        {"CWAxisVBttn", "QToolButton", 1, 0, 149, 28, 28, {}, S("Vertical Axis"), "qvicon22axisv", "Action,MouseWheel"},
        {"CWAxisV", "QComboBox", 1, 29, 151, 80, 24, S("Left"), S("Axis of the vertical grid lines"), "",
         "TextChanged,Open"},
        {"CWAxisVText", "QLabel", 1, 115, 152, 68, 22, S("V Axis"), S("Axis of the vertical grid lines"), "", ""},
        {"CWGridWidthBttn", "QToolButton", 1, 1, 174, 28, 28, {},
         S("Grid Width.  Use shift key with Mousewheel to move grid left or right."), "qvicon22sizewidth",
         "Action,MouseWheel"},
        {"CWGridWidth", "QLineEdit", 1, 29, 176, 66, 24, S("324"), S("Width of the grid"), "",
         "TextChange,KeyDown,MouseWheel"},
        {"CWGridWidthArrow", "UpDownArrows", 1, 96, 177, 13, 22, {},
         S("Width of the grid.  Hold Control Key while resizing to lock grid center."), "", "Down,Up"},
        {"CWGridWidthText", "QLabel", 1, 115, 177, 68, 22, S("H Width"), S("Width of the grid"), "", ""},
        {"CWGridHeightBttn", "QToolButton", 1, 0, 199, 28, 28, {},
         S("Grid Height.  Use shift key with Mousewheel to move grid up or down."), "qvicon22sizeheight",
         "Action,MouseWheel"},
        {"CWGridHeight", "QLineEdit", 1, 29, 201, 66, 24, S("200"), S("Height of the grid"), "",
         "TextChange,KeyDown,MouseWheel"},
        {"CWGridHeightArrow", "UpDownArrows", 1, 96, 202, 13, 22, {},
         S("Height of the grid.Hold Control Key while resizing to lock grid center."), "", "Down,Up"},
        {"CWGridHeightText", "QLabel", 1, 115, 202, 68, 22, S("V Height"), S("Height of the grid"), "", ""},
        {"CWColorBttn", "QToolButton", 1, 1, 224, 28, 28, {}, S("Gridline Color"), "qvicon22color", "Action,MouseWheel"},
        {"CWColor", "Canvas", 1, 29, 226, 53, 24, {}, S("Color of the grid lines"), "", "MouseDown,Paint"},
        {"CWPaletteWindowBttn", "QToolButton", 1, 83, 226, 26, 26, {}, S("Quorvane Color Palette Creator\r"),
         "qvicon20palette", "Action"},
        {"CWColorText", "QLabel", 1, 115, 227, 68, 22, S("Line Color"), S("Color of the grid lines"), "", ""},
        {"CWTransparencyBttn", "QToolButton", 1, 0, 249, 28, 28, {}, S("Transparency"), "qvicon22transparency",
         "Action,MouseWheel"},
        {"CWTransparency", "QSlider", 1, 29, 259, 80, 16, S("100"), S("Transparency of the grid lines and border"), "",
         "ValueChanged,MouseDrag"},
        {"CWTransparencyText", "QLabel", 1, 115, 252, 68, 22, S("Transparency"),
         S("Transparency of the grid lines and border"), "", ""},
        // Right-edge toggles.
        {"CWGridVisibleBttn", "QToolButton", 1, 164, 91, 23, 23, {}, S("Show or Hide the Grid"), "qvicon16onoff",
         "Action"},
        {"CWCrossBttn", "QToolButton", 1, 164, 142, 23, 23, {},
         S("Apply a variety of crosshair or diagonal grids by clicking on this icon or using the mousewheel to make a "
           "selection"),
         "qvicon15crosshorver", "Action,MouseWheel,MouseEnter,MouseMove"},
        {"CWGridLockBttn", "QToolButton", 1, 166, 188, 18, 23, {},
         S("Lock / Unlock ability to drag and resize the grid with the mouse"), "qvicon15lockopen", "Action"},
        // Advanced band.
        {"CWClickText1", "QLabel", 1, 3, 273, 174, 20, S("Advanced Grid Properties"), {}, "", ""},
        {"CWBrushBttn", "QToolButton", 1, 1, 293, 28, 28, {}, S("Gridine Width"), "qvicon20gridlinewidth",
         "Action,MouseWheel"},
        {"CWBrush", "QLineEdit", 1, 29, 295, 66, 24, S("1"), S("Width of the grid lines"), "",
         "TextChange,MouseWheel,KeyDown"},
        {"CWBrushArrow", "UpDownArrows", 1, 96, 296, 13, 22, {}, S("Width of the grid lines"), "", "Down,Up"},
        {"CWBrushText", "QLabel", 1, 115, 296, 68, 22, S("Line Width"), S("Width of the grid lines"), "", ""},
        {"CWAspectBttn", "QToolButton", 1, 1, 318, 28, 28, {}, S("Aspect Ratio"), "qvicon20aspect", "Action,MouseWheel"},
        {"CWAspect", "QComboBox", 1, 29, 320, 80, 24, S("Variable"), S("Ratio of the width to the height of the grid"),
         "", "Open,TextChanged"},
        {"CWAspectText", "QLabel", 1, 115, 321, 120, 22, S("Aspect"), S("Ratio of the width to the height of the grid"),
         "", ""},
        {"CWAspectLockBttn", "QToolButton", 1, 166, 332, 18, 23, {}, S("Lock / Unlock aspect ratio on current setting"),
         "qvicon15lockopen", "Action"},
        {"CWOrientationBttn", "QToolButton", 1, 0, 343, 28, 28, {}, S("Orientation"), "qvicon20orientation",
         "Action,MouseWheel"},
        {"CWOrientation", "QComboBox", 1, 29, 345, 80, 24, S("Landscape"), S("Orientation as landscape or portrait"), "",
         "Open,TextChanged"},
        {"CWOrientationText", "QLabel", 1, 115, 346, 120, 22, S("Orientation"),
         S("Orientation of the grid as landscape or portrait when any Aspect ratio other than 'Variable' is chosen"), "",
         ""},
        {"CWBorderBttn", "QToolButton", 1, 1, 368, 28, 28, {}, S("Border size\r"), "qvicon20bordersize",
         "Action,MouseWheel"},
        {"CWBorder", "QLineEdit", 1, 29, 370, 66, 24, S("0"), S("Border of the application surrounding the grid"), "",
         "TextChange,KeyDown,MouseWheel"},
        {"CWBorderArrow", "UpDownArrows", 1, 96, 371, 13, 22, {}, S("Border of the application surrounding the grid\r"),
         "", "Down,Up"},
        {"CWBorderSizeText", "QLabel", 1, 115, 371, 120, 22, S("Border Size"),
         S("Size of border displayed around the grid for image area for saving to file or copying to clipboard.\r"), "",
         ""},
        {"CWBorderTypeBttn", "QToolButton", 1, 1, 393, 28, 28, {}, S("Border Type"), "qvicon20bordertype",
         "Action,MouseWheel"},
        {"CWBorderType", "QComboBox", 1, 29, 395, 80, 24, S("Line/Light"), S("Type of border around the grid"), "",
         "Open,TextChanged"},
        {"CWBorderTypeText", "QLabel", 1, 115, 396, 120, 22, S("Border Type"),
         S("Type of border displayed around the grid for image area for saving to file or copying to clipboard."), "",
         ""},
        // Expert band.
        {"CWClickText11", "QLabel", 1, 3, 417, 174, 20, S("Gridline Ratios and Shapes"), {}, "", ""},
        {"CWRatioBttn", "QToolButton", 1, 1, 436, 28, 28, {}, S("Gridline Ratio"), "qvicon20lineratio", "Action"},
        {"CWRatio", "QComboBox", 1, 29, 438, 67, 24, S("Phi"), S("Ratio of each gridline to the next gridline"), "",
         "Open,TextChanged"},
        {"CWGridWidthArrow1", "UpDownArrows", 1, 96, 441, 13, 22, {},
         S("Change ratio by 0.001, or 0.01 when holding Control/Option key"), "", "Down,Up"},
        {"CWRatioText", "QLabel", 1, 115, 439, 120, 22, S("Line Ratio"), S("Ratio of each gridline to the next gridline"),
         "", ""},
        {"CWShapeBttn", "QToolButton", 1, 1, 461, 28, 28, {}, S("Shape or template"), "qvicon20patterns", "Action"},
        {"CWShape", "QComboBox", 1, 29, 463, 80, 24, S("Rectangle"), S("Shape of the overlay"), "", "Open,TextChanged"},
        {"CWShapeText", "QLabel", 1, 115, 464, 120, 22, S("Shape"), S("Ratio of each gridline to the next gridline"), "",
         ""},
        {"CWProgressionHBttn", "QToolButton", 1, 1, 486, 28, 28, {}, S("Horizontal Progression"), "qvicon20progressionH",
         "Action"},
        {"CWProgressionH", "QComboBox", 1, 29, 488, 80, 24, S("Inward"), progH + S("\r"), "", "Open,TextChanged"},
        {"CWProgressionHText", "QLabel", 1, 115, 489, 120, 22, S("H Progression"), progH, "", ""},
        {"CWProgressionVBttn", "QToolButton", 1, 1, 511, 28, 28, {}, S("Vertical Progression"), "qvicon20progressionV",
         "Action"},
        {"CWProgressionV", "QComboBox", 1, 29, 513, 80, 24, S("Inward"), progV + S("\r\r"), "", "Open,TextChanged"},
        {"CWProgressionVText", "QLabel", 1, 115, 513, 120, 22, S("V Progression"), progV, "", ""},
        // Icons band.
        {"CWClickText111", "QLabel", 1, 3, 535, 174, 20, S("Views presets and functions"), {}, "", ""},
        {"PsBttnPhi", "QToolButton", 1, 5, 552, 26, 26, {}, S("Phi"), "qvicon20pvphigrid",
         "Action,MouseEnter,MouseWheel,MouseDown"},
        {"PsBttnFibonacci", "QToolButton", 1, 30, 552, 26, 26, {}, S("Fibonacci"), "qvicon20pvfibonacci",
         "Action,MouseEnter,MouseWheel,MouseDown"},
        {"PsBttnSquare", "QToolButton", 1, 55, 552, 26, 26, {}, S("Square"), "qvicon20pvsquare",
         "Action,MouseEnter,MouseWheel,MouseDown"},
        {"PsBttnRectangle", "QToolButton", 1, 80, 552, 26, 26, {}, S("Rectangle"), "qvicon20pvrectangles",
         "Action,MouseEnter,MouseWheel,MouseDown"},
        {"PsBttnGoldenRectangle", "QToolButton", 1, 105, 552, 26, 26, {}, S("Golden Rectangle"),
         "qvicon20pvgoldenrectangle", "Action,MouseEnter,MouseWheel"},
        {"PsBttnGoldenSpiralP", "QToolButton", 1, 130, 552, 26, 26, {}, S("Golden Spiral"), "qvicon20pvgoldenspiral",
         "Action,MouseEnter,MouseWheel"},
        {"PsBttnGoldenSpiralL", "QToolButton", 1, 155, 552, 26, 26, {}, S("Golden Spiral"), "qvicon20pvgoldenspiralL",
         "Action,MouseEnter,MouseWheel"},
        {"PsBttnCircle", "QToolButton", 1, 5, 582, 26, 26, {}, S("Circle"), "qvicon20pvcircle",
         "Action,MouseEnter,MouseWheel,MouseDown"},
        {"PsBttnOval", "QToolButton", 1, 30, 582, 26, 26, {}, S("Oval"), "qvicon20pvoval",
         "Action,MouseEnter,MouseWheel,MouseDown"},
        {"PsBttnTriangle", "QToolButton", 1, 55, 582, 26, 26, {}, S("Triangle"), "qvicon20pvtriangle",
         "Action,MouseEnter,MouseDown,MouseWheel"},
        {"PsBttnPentagon", "QToolButton", 1, 80, 582, 26, 26, {}, S("Pentagon"), "qvicon20pvpentagon",
         "Action,MouseEnter,MouseDown,MouseWheel"},
        {"PsBttnMarket", "QToolButton", 1, 105, 582, 26, 26, {}, S("Market"), "qvicon20pvmarket",
         "Action,MouseEnter,MouseWheel"},
        {"PsBttnFace", "QToolButton", 1, 130, 582, 26, 26, {}, S("Face"), "qvicon20pvface", "Action,MouseEnter,MouseWheel"},
        {"PsBttnLevin", "QToolButton", 1, 155, 582, 26, 26, {}, S("Dental"), "qvicon20pvlevin",
         "Action,MouseEnter,MouseWheel"},
        {"PsBttnDiagNone", "QToolButton", 1, 5, 612, 26, 26, {}, {}, "qvicon20pvdiagonalnone", "Action,MouseEnter"},
        {"PsBttnDiagCross", "QToolButton", 1, 29, 612, 26, 26, {}, {}, "qvicon20pvdiagonalcross", "Action,MouseEnter"},
        {"PsBttnDiagAV", "QToolButton", 1, 55, 612, 26, 26, {}, {}, "qvicon20pvdiagonalav", "Action,MouseEnter"},
        {"PsBttnDiagL382", "QToolButton", 1, 80, 612, 26, 26, {}, {}, "qvicon20pvL382", "Action,MouseEnter"},
        {"PsBttnDiagL618", "QToolButton", 1, 105, 612, 26, 26, {}, {}, "qvicon20pvL618", "Action,MouseEnter"},
        {"PsBttnDiagV382", "QToolButton", 1, 130, 612, 26, 26, {}, {}, "qvicon20pvV382", "Action,MouseEnter"},
        {"PsBttnDiagV618", "QToolButton", 1, 155, 612, 26, 26, {}, {}, "qvicon20pvV618", "Action,MouseEnter"},
        {"PsBttnDiag382382", "QToolButton", 1, 5, 642, 26, 26, {}, {}, "qvicon20pv382382", "Action,MouseEnter"},
        {"PsBttnDiag3821000", "QToolButton", 1, 30, 642, 26, 26, {}, {}, "qvicon20pv3821000", "Action,MouseEnter"},
        {"PsBttnDiag5001000", "QToolButton", 1, 55, 642, 26, 26, {}, {}, "qvicon20pv5001000", "Action,MouseEnter"},
        {"PsBttnZoom", "QToolButton", 1, 80, 642, 26, 26, {}, S("Zoom"), "qvicon20zoom", "Action"},
        {"PsBttnPrinter", "QToolButton", 1, 105, 642, 26, 26, {}, S("Print"), "qvicon20printer", "Action"},
        {"PsBttnDefaultSave", "QToolButton", 1, 130, 642, 26, 26, {}, S("Save settings as default"), "qvicon20datasave",
         "Action"},
        {"PsBttnAOT", "QToolButton", 1, 155, 642, 26, 26, {}, S("Always on Top"), "qvicon20AOTOn", "Action"},
        // Options page.
        {"GridTitleText", "QLabel", 2, 10, 32, 160, 16, S("Grid title"),
         S("To place title outside the perimeter of the grid, increase the border size in the Advanced controls."), "",
         ""},
        {"CWGridTitle", "QPlainTextEdit", 2, 10, 50, 169, 30, {}, {}, "", "TextChange"},
        {"GridFooterText", "QLabel", 2, 10, 86, 160, 16, S("Grid footer"), {}, "", ""},
        {"CWGridFooter", "QLineEdit", 2, 10, 103, 169, 30, {}, {}, "", "TextChange"},
        {"CWIndicator", "QCheckBox", 2, 10, 141, 168, 22, S("Show grid setting indicators"),
         S("Enable Application Setting Indicators in when tool bar is 'Icon only' mode so choices for Aspect, Ratio and "
           "Progression Types will be displayed in the top of the border"),
         "", "Action"},
        {"CWSaveLast", "QCheckBox", 2, 10, 166, 168, 22, S("Open with last settings used"),
         S("Open the program with settings from the last time the program was used."), "", "Action"},
        {"MainVersionField", "QLabel", 2, 14, 185, 164, 22, S("Velora"), {}, "", ""},
        {"StaticText3", "QLabel", 2, 69, 207, 115, 25, S("Quorvane Velora"), {}, "", ""},
        {"ImageWell1", "PictureBox", 2, 8, 213, 56, 56, {}, {}, "qvlogo48", ""},
        {"StaticText4", "QLabel", 2, 69, 226, 116, 25, S("\u00A9 2022"), {}, "", ""},
        {"StaticText5", "QLabel", 2, 69, 246, 116, 25, S("Tessaly Solutions, LLC"), {}, "", ""},
        {"QuickStartBttn", "QToolButton", 2, 10, 324, 168, 20, S("Quick Start / Demo Video"),
         S("Visit the Quorvane web site for quick start guides, examples, tutorials and other documentation."), "",
         "Action"},
        {"QuorvaneBttn", "QToolButton", 2, 10, 346, 168, 20, S("www.quorvane.com"),
         S("Visit the Quorvane web site for quick start guides, examples, tutorials and other documentation."), "",
         "Action"},
        {"BrevantaBttn", "QToolButton", 2, 10, 368, 168, 20, S("More about Phi"),
         S("Visit the Brevanta web site to learn more about Phi and the Fibonacci series in life, math, art, stock "
           "markets and other areas."),
         "", "Action"},
        {"StaticText14", "QLabel", 2, 10, 390, 168, 20, S("www.quorvane.com"), {}, "", ""},
        {"CWWidthSetting", "QCheckBox", 2, 10, 643, 168, 22, S("Show Control Desciptions"),
         S("On the Control Window, display the control window in wide mode with descriptions of the controls or in "
           "narrow mode with no descriptions."),
         "", "Action"},
        // Keys page.
        {"CWTabKeysText", "QPlainTextEdit", 3, 8, 38, 170, 227, keys, {}, "", ""},
    };
    return rows;
}

// The creation order, which the accessors follow too.
const QStringList creationOrder = {
    "TabPanel", "CWColor", "CWBrushText", "CWTransparencyText", "CWTransparency", "CWLineCountHText", "CWLineCountH",
    "CWLineArrowH", "CWLineCountVText", "CWLineCountV", "CWLineArrowV", "CWAxisH", "CWAxisV", "CWGridWidth",
    "CWGridWidthArrow", "CWGridHeight", "CWGridHeightArrow", "CWBrush", "CWBrushArrow", "CWGridHeightText",
    "CWGridWidthText", "CWAxisVText", "CWAxisHText", "CWColorText", "CWLineCountVBttn", "CWAxisVBttn", "CWAxisHBttn",
    "CWColorBttn", "CWTransparencyBttn", "CWBrushBttn", "CWGridWidthBttn", "CWGridHeightBttn", "CWLineCountHBttn",
    "CWSnapshotBttn", "CWClickText", "CWResetBttn", "CWAppWidthBttn", "CWFileWriteBttn", "CWFileReadBttn", "CWCopyBttn",
    "CWDataWindowBttn", "CWGridTitle", "GridTitleText", "GridFooterText", "CWGridFooter", "CWIndicator", "QuorvaneBttn",
    "BrevantaBttn", "ImageWell1", "StaticText3", "StaticText4", "StaticText5", "MainVersionField", "QuickStartBttn",
    "CWBorderSizeText", "CWBorderTypeText", "CWBorderTypeBttn", "CWBorderType", "CWProgressionHBttn",
    "CWProgressionVBttn", "CWBorderBttn", "CWRatioBttn", "CWAspectBttn", "CWOrientationBttn", "CWProgressionHText",
    "CWProgressionVText", "CWProgressionV", "CWProgressionH", "CWOrientation", "CWOrientationText", "CWAspect",
    "CWAspectText", "CWRatio", "CWRatioText", "CWBorderArrow", "CWBorder", "StaticText14", "CWClickText111",
    "CWClickText11", "CWClickText1", "CWGridLockBttn", "CWPaletteWindowBttn", "CWGridVisibleBttn", "CWTabKeysText",
    "CWCrossBttn", "CWSaveLast", "CWWidthSetting", "CWShapeBttn", "CWShape", "CWShapeText", "CWAspectLockBttn",
    "PsBttnPhi", "PsBttnFibonacci", "PsBttnSquare", "PsBttnGoldenSpiralP", "PsBttnGoldenSpiralL",
    "PsBttnGoldenRectangle", "PsBttnRectangle", "PsBttnCircle", "PsBttnOval", "PsBttnTriangle", "PsBttnPentagon",
    "PsBttnMarket", "PsBttnFace", "PsBttnLevin", "PsBttnDiagNone", "PsBttnDiagCross", "PsBttnDiagAV", "PsBttnDiagL382",
    "PsBttnDiagL618", "PsBttnDiagV382", "PsBttnDiagV618", "PsBttnDiag382382", "PsBttnDiag3821000",
    "PsBttnDiag5001000", "PsBttnZoom", "PsBttnPrinter", "PsBttnDefaultSave", "PsBttnAOT", "CWGridWidthArrow1"};

// What a control shows as its text, whatever its kind.
QString shownText(QWidget* w)
{
    // The panel's text is its tab labels joined by carriage returns, so its three pages read as
    // the single string in the panel's row.
    if (auto* p = qobject_cast<TabPanelControl*>(w)) {
        QStringList tabs;
        for (int k = 0; k < p->count(); ++k)
            tabs << p->tabText(k);
        return tabs.join(QLatin1Char('\r'));
    }
    // A combo list gives only its current row's text, not the rest of its rows.
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* c = qobject_cast<QLineEdit*>(w))
        return c->text();
    // A text area gives its whole text with newlines, which is why the Keys row holds paragraphs
    // parted by empty lines.
    if (auto* c = qobject_cast<QPlainTextEdit*>(w))
        return c->toPlainText();
    // The slider gives its value as a number, which is 100 at design time.
    if (auto* c = qobject_cast<QSlider*>(w))
        return QString::number(c->value());
    // Covers tool buttons and check boxes alike.
    if (auto* c = qobject_cast<QAbstractButton*>(w))
        return c->text();
    // A PictureBox gives empty text before the QLabel test below is reached.
    if (qobject_cast<PictureBox*>(w))
        return {};
    if (auto* c = qobject_cast<QLabel*>(w))
        return c->text();
    // Any other kind, such as a canvas or up/down arrows, shows no text, and its rows hold an
    // empty text to match.
    return {};
}

// The window as its constructor leaves it: every control at its design-time values.
class Roster : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The window is built directly rather than launched, so it stays at its constructor's
        // values. The base SetUp runs first.
        window.reset(new ControlWindow());
    }
    void TearDown() override
    {
        // The window is destroyed before the base teardown, the reverse of the order in SetUp.
        window.reset();
        ProgramTest::TearDown();
    }
    std::unique_ptr<ControlWindow> window;
};

TEST_F(Roster, EveryControlHasItsNameKindPagePlaceSizeTextHelpTagPictureAndEvents)
{
    const auto& rows = expectedRoster();
    // 120 rows: one for the panel, 102 on Controls, 16 on Options and one on Keys, as the page
    // counts below confirm.
    ASSERT_EQ(rows.size(), 120u);
    std::map<QString, int> perPage;
    int events = 0;
    for (const Expected& e : rows) {
        SCOPED_TRACE(e.name);
        // The lookup searches anywhere below the window, pages included. A missing control ends
        // the whole test at the assert, not just this row.
        QWidget* w = window->findChild<QWidget*>(QString::fromLatin1(e.name));
        ASSERT_NE(w, nullptr);
        EXPECT_STREQ(w->metaObject()->className(), e.kind);
        if (e.page == 0) {
            EXPECT_EQ(w->parentWidget(), window.get());
            // The panel sits at the window's left edge at y MenuBarHeight, at the row's size of
            // 190 by 672.
            EXPECT_EQ(w->geometry(), QRect(0, window->MenuBarHeight(), e.w, e.h));
        } else {
            // Row pages count from 1 while panel pages count from 0, so row page 1, Controls, is
            // panel page 0.
            EXPECT_EQ(w->parentWidget(), window->TabPanel->page(e.page - 1));
            EXPECT_EQ(w->geometry(), QRect(e.x, e.y, e.w, e.h));
        }
        // The text is compared as shownText reads it, so a combo list passes on its current text
        // alone.
        EXPECT_EQ(shownText(w), e.text);
        EXPECT_EQ(w->toolTip(), e.tip);
        // A control without the property gives an empty string, so rows with no picture match
        // whether or not the property is set.
        EXPECT_EQ(w->property("picture").toString(), QString::fromLatin1(e.picture));
        const QStringList bound = w->property("events").toStringList();
        // The events are joined in binding order and compared whole, so order matters. One arrow
        // binds Up before Down, while the other arrows bind Down before Up.
        EXPECT_EQ(bound.join(QLatin1Char(',')), QString::fromLatin1(e.events));
        // Sums the bound events over all rows, expected to reach 181.
        events += int(bound.size());
        // The panel's row counts under page 0, a count that is not checked.
        perPage[QString::number(e.page)] += 1;
    }
    // The Controls page carries the toolbar, every band, the right-edge toggles and the preset
    // icons.
    EXPECT_EQ(perPage["1"], 102);
    EXPECT_EQ(perPage["2"], 16);
    EXPECT_EQ(perPage["3"], 1);
    EXPECT_EQ(events, 181);
    // Registration follows creation order, which differs from the roster's grouping by band, so
    // the whole list is compared in order.
    EXPECT_EQ(window->ControlNames(), creationOrder);
}

TEST_F(Roster, PagesAreControlsOptionsKeysWithControlsShownAndOnlyThreeOptionsHidden)
{
    TabPanelControl* panel = window->TabPanel;
    // The Controls page is current when the window has just been built.
    EXPECT_EQ(panel->currentIndex(), 0);
    const QStringList hidden = {"MainVersionField", "CWSaveLast", "CWWidthSetting"};
    const QStringList disabled = {"MainVersionField", "CWSaveLast"};
    for (const QString& name : window->ControlNames()) {
        // Registered gives the control under each name that ControlNames lists.
        QWidget* w = window->Registered(name);
        // isHidden is true only for a control hidden by itself. Since the window is never shown, a
        // visibility check would be false for every control.
        EXPECT_EQ(w->isHidden(), hidden.contains(name)) << name.toStdString();
        // Two of the three hidden controls are also disabled; the descriptions check box is hidden
        // but enabled.
        EXPECT_EQ(!w->isEnabled(), disabled.contains(name)) << name.toStdString();
    }
    EXPECT_FALSE(window->CWIndicator->isChecked());
    EXPECT_FALSE(window->CWSaveLast->isChecked());
    // Of the three check boxes, only the descriptions one starts checked.
    EXPECT_TRUE(window->CWWidthSetting->isChecked());
    EXPECT_EQ(window->CWTransparency->minimum(), 0);
    EXPECT_EQ(window->CWTransparency->maximum(), 100);
    // A page step of 20 moves the slider a fifth of its 0 to 100 range.
    EXPECT_EQ(window->CWTransparency->pageStep(), 20);
    // Entry masks of the number fields.
    EXPECT_EQ(window->CWLineCountH->property("mask").toString(), "###");
    EXPECT_EQ(window->CWGridWidth->property("mask").toString(), "#####");
    EXPECT_EQ(window->CWBorder->property("mask").toString(), "####");
    // The Keys text is for display only, so it is set read-only.
    EXPECT_TRUE(window->CWTabKeysText->isReadOnly());
    // Each option list holds its one design-time row until the window opens.
    for (QComboBox* box : {window->CWAxisH, window->CWAspect, window->CWShape, window->CWRatio})
        EXPECT_EQ(box->count(), 1);
}

TEST_F(Roster, AccessorsAreTheRegisteredControlsCheckedForTheirKind)
{
    // Each accessor field must be the very control registered under its name, as the typed lookup
    // finds it.
    EXPECT_EQ(window->CWLineCountH, window->Control<QLineEdit>("CWLineCountH"));
    EXPECT_EQ(window->CWGridWidthArrow1, window->Control<UpDownArrows>("CWGridWidthArrow1"));
    // Two arrows whose names differ only by a trailing digit must be distinct controls.
    EXPECT_NE(window->Control<UpDownArrows>("CWGridWidthArrow1"), window->Control<UpDownArrows>("CWGridWidthArrow"));
    // The accessor also agrees with a plain findChild by name.
    EXPECT_EQ(window->CWClickText11, window->findChild<QLabel*>("CWClickText11"));
    // A name without a control, and a control asked for as another kind.
    EXPECT_THROW(window->Control<QLabel>("CWNoSuchControl"), qv::NilObjectException);
    // CWAxisH is a combo list, so asking for it as a line field fails.
    EXPECT_THROW(window->Control<QLineEdit>("CWAxisH"), qv::NilObjectException);
    EXPECT_THROW(window->Control<QLabel>("cwclicktext1"), qv::NilObjectException); // letter for letter
}

TEST_F(Roster, OnlyFieldsListsTheSliderToolbarAndCrossButtonTakeTheKeyboard)
{
    struct Case {
        const char* name;
        Qt::FocusPolicy policy;
    };
    // Strong focus takes both clicks and Tab, click focus takes clicks only, and no focus takes
    // neither.
    const Case cases[] = {
        {"CWAppWidthBttn", Qt::StrongFocus},   {"CWDataWindowBttn", Qt::ClickFocus}, // not a tab stop
        {"CWCrossBttn", Qt::StrongFocus},      {"CWLineCountHBttn", Qt::NoFocus},
        {"CWGridVisibleBttn", Qt::NoFocus},    {"CWGridLockBttn", Qt::NoFocus},
        {"CWPaletteWindowBttn", Qt::NoFocus},  {"CWLineArrowH", Qt::NoFocus},
        {"CWColor", Qt::NoFocus},              {"CWLineCountH", Qt::StrongFocus},
        {"CWAxisH", Qt::StrongFocus},          {"CWTransparency", Qt::StrongFocus},
        {"QuorvaneBttn", Qt::NoFocus},         {"PsBttnPhi", Qt::NoFocus},
        {"CWTabKeysText", Qt::NoFocus},        {"CWAspectLockBttn", Qt::NoFocus},
    };
    for (const Case& c : cases)
        EXPECT_EQ(window->Registered(c.name)->focusPolicy(), c.policy) << c.name;

    // Tabbing from the last toolbar button but one skips the data-window button.
    QWidget* next = window->CWFileReadBttn->nextInFocusChain();
    // Steps along the focus chain past every widget without the Tab bit. StrongFocus has that bit
    // while ClickFocus and NoFocus lack it, so controls with either of those policies are passed
    // over.
    while (next && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    // The first tab stop after the read button is the horizontal line-count field.
    EXPECT_EQ(next, window->CWLineCountH);
    // The axis lists use the smaller face.
    EXPECT_EQ(window->CWAxisH->font().pixelSize(), 10);
    EXPECT_EQ(window->CWAspect->font().pixelSize(), 11);
    EXPECT_TRUE(window->CWClickText->font().bold());
}

} // namespace
