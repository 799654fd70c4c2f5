// The design-time records of the control palette's first three building steps: the tab
// panel, the Basic band, the toolbar, the Options and Keys pages and the lower bands.
#include "controlwindow/LayoutRecords.h"

using namespace cwlayout;
using CW = ControlWindow;

// Builds one event binding. The event name is stringized, and it is also pasted after the control
// name and an underscore to form the handler. So ON(CWColor, Paint) yields Binding{"Paint",
// &ControlWindow::CWColor_Paint}. Each pair used below therefore needs a ControlWindow member of
// exactly that name, or the file will not compile. Renaming a control in a record means renaming
// its handlers too. The string half and the handler half come from the same token, so they cannot
// drift apart.
#define ON(control, event) CW::Binding{#event, &CW::control##_##event}

namespace {

// Tooltip for the H Progression label. The CWProgressionH combo reuses it with one "\r" appended.
// As in every tooltip string here, "\r" breaks a line, so "\r\r" leaves a blank line between the
// heading and the two cases. It must stay defined above kBatch2, which copies it when that vector
// is built.
const QString kProgressionH = QStringLiteral(
    "Type of Progression for horizontal gridlines:\r\rInward: 1 to 0 by 0.618 or the chosen Line Ratio\r"
    "Outward: 1 to \u221E by 1.618 or the chosen Line Ratio");
// Same wording as kProgressionH with "vertical" in place of "horizontal". It serves the V
// Progression label and, with "\r\r" appended, the CWProgressionV combo. Editing the shared
// explanation means editing both constants so the two rows keep matching.
const QString kProgressionV = QStringLiteral(
    "Type of Progression for vertical gridlines:\r\rInward: 1 to 0 by 0.618 or the chosen Line Ratio\r"
    "Outward: 1 to \u221E by 1.618 or the chosen Line Ratio");

const QString kKeysText = QStringLiteral(
    "Hold the Control Key while resizing the grid with the mouse to lock the center in place.\r\r"
    "Enable keyboard control of the grid by clicking on this \"Keys\" tab and using the left, right, up and down "
    "cursor keys:\r\r"
    "\u00B7 Shift with the cursor keys moves the grid on the desktop.\r\r"
    "\u00B7 Alt/Option with the cursor keys changes the size of the grid.\r\r"
    "The MouseWheel changes the options by clicking on and/or hovering over the controls and icons.\r\r"
    "Shift with MouseWheel when hovering over the H Width and V Height icons moves the grid.\r");

// Shared tooltip of two Options-page link buttons: the one captioned with kSiteAddress and the
// quick-start button. One edit here changes both tooltips.
const QString kSiteTag = QStringLiteral(
    "Visit the Quorvane web site for quick start guides, examples, tutorials and other documentation.");
// Caption of one Options-page link button. kBatch2 also shows it, passed through toLower(), as a
// bold centred label at y 390 just under the link buttons. That label therefore stays lower-case
// whatever case this constant uses, while the button shows it as written.
const QString kSiteAddress = QStringLiteral("www.quorvane.com");

// Flag sets are ORed bit masks of the cwlayout flags, named per control role so records of one
// role stay alike. kField is on every text field of page 1: both line counts, grid width and
// height, line width and border. The Options-page title and footer spell out their own set,
// TabStop | ClickFocus | Framed, without RightAligned.
constexpr unsigned kField = TabStop | ClickFocus | RightAligned | Framed; // property-row text field
// Used by all nine combo boxes on page 1: the two axes, border type, aspect, orientation, ratio,
// shape and both progressions. Unlike kField it carries no frame or alignment bit, only the two
// focus bits.
constexpr unsigned kCombo = TabStop | ClickFocus;
// Icon at the left of each property row, at x 0 or 1 and 28 by 28. It also goes on the 26 by 26
// palette button beside the colour swatch. These buttons carry neither TabStop nor ClickFocus, yet
// most still bind MouseWheel as well as Action.
constexpr unsigned kRowIcon = IconOnly;                                  // never takes the focus
// The toolbar across y 35 on page 1: window size, snapshot, copy, reset, save and load, each 24
// wide and spaced 26 apart from x 3 (3, 29, 55, 81, 107, 133). CWDataWindowBttn at x 159 uses this
// set minus TabStop. A further button at 185 would end at 209, past the panel's 190 width.
constexpr unsigned kToolbar = IconOnly | WhiteFace | TabStop | ClickFocus;
// Small icon-only buttons near the right edge of page 1: grid visible at x 164, y 91; lock at 166,
// 188; crosshair at 164, 142. The set has no focus bits of its own; CWCrossBttn adds TabStop |
// ClickFocus on top of it.
constexpr unsigned kToggle = IconOnly | WhiteFace;
// Link-style buttons on the Options page. Each is 168 wide at x 10, stacked 22 apart at y 324, 346
// and 368, and binds only Action.
constexpr unsigned kLink = SmallBevel | Centred;

// Step 0: the tab panel itself, then the Basic band of the Controls page. Fields run in this
// order: name, kind, page, rect, caption, tooltip, icon name, font, a number, flags, text mask and
// bindings. Empty braces or nullptr fill slots a control does not use. The rect reads as left,
// top, width, height: CWLineCountH spans x 29 to 95, so its arrows start at 96 and its label at
// 115. The rows step 25 down: line counts at 76 and 101, axes at 126 and 151, width and height at
// 176 and 201. The TabPanel is page 0, and its three "\r"-separated captions line up with pages 1,
// 2 and 3, which every other record in this file uses.
const std::vector<CW::Record> kBatch0 = {
    {"TabPanel", Kind::TabPanel, 0, {0, 0, 190, 672}, QStringLiteral("Controls\rOptions\rKeys"), {}, nullptr,
     Font::Tahoma11, 0, 0, nullptr, {}},
    {"CWColor", Kind::Canvas, 1, {29, 226, 53, 24}, {}, QStringLiteral("Color of the grid lines"), nullptr, Font::None,
     71, 0, nullptr, {ON(CWColor, MouseDown), ON(CWColor, Paint)}},
    {"CWBrushText", Kind::Label, 1, {115, 296, 68, 22}, QStringLiteral("Line Width"),
     QStringLiteral("Width of the grid lines"), nullptr, Font::Tahoma11, 41, 0, nullptr, {}},
    {"CWTransparencyText", Kind::Label, 1, {115, 252, 68, 22}, QStringLiteral("Transparency"),
     QStringLiteral("Transparency of the grid lines and border"), nullptr, Font::Tahoma11, 42, 0, nullptr, {}},
    {"CWTransparency", Kind::Slider, 1, {29, 259, 80, 16}, QStringLiteral("100"),
     QStringLiteral("Transparency of the grid lines and border"), nullptr, Font::None, 81, TabStop | ClickFocus, nullptr,
     {ON(CWTransparency, ValueChanged), ON(CWTransparency, MouseDrag)}},
    {"CWLineCountHText", Kind::Label, 1, {115, 77, 68, 22}, QStringLiteral("H Lines"),
     QStringLiteral("Number of horizontal grid lines"), nullptr, Font::Tahoma11, 45, 0, nullptr, {}},
    {"CWLineCountH", Kind::TextField, 1, {29, 76, 66, 24}, QStringLiteral("1"),
     QStringLiteral("Number of horizontal grid lines"), nullptr, Font::Tahoma11, 10, kField, "###",
     {ON(CWLineCountH, TextChange), ON(CWLineCountH, MouseWheel), ON(CWLineCountH, KeyDown)}},
    {"CWLineArrowH", Kind::Arrows, 1, {96, 77, 13, 22}, {}, QStringLiteral("Number of horizontal grid lines"), nullptr,
     Font::None, 46, 0, nullptr, {ON(CWLineArrowH, Down), ON(CWLineArrowH, Up)}},
    {"CWLineCountVText", Kind::Label, 1, {115, 102, 66, 22}, QStringLiteral("V Lines"),
     QStringLiteral("Number of vertical grid lines"), nullptr, Font::Tahoma11, 47, 0, nullptr, {}},
    {"CWLineCountV", Kind::TextField, 1, {29, 101, 66, 24}, QStringLiteral("1"),
     QStringLiteral("Number of vertical grid lines"), nullptr, Font::Tahoma11, 20, kField, "###",
     {ON(CWLineCountV, TextChange), ON(CWLineCountV, MouseWheel), ON(CWLineCountV, KeyDown)}},
    {"CWLineArrowV", Kind::Arrows, 1, {96, 102, 13, 22}, {}, QStringLiteral("Number of vertical grid lines"), nullptr,
     Font::None, 48, 0, nullptr, {ON(CWLineArrowV, Up), ON(CWLineArrowV, Down)}},
    {"CWAxisH", Kind::ComboBox, 1, {29, 126, 80, 24}, QStringLiteral("Top"),
     QStringLiteral("Axis of the horizontal grid lines"), nullptr, Font::Tahoma10, 30, kCombo, nullptr,
     {ON(CWAxisH, Open), ON(CWAxisH, TextChanged)}},
    {"CWAxisV", Kind::ComboBox, 1, {29, 151, 80, 24}, QStringLiteral("Left"),
     QStringLiteral("Axis of the vertical grid lines"), nullptr, Font::Tahoma10, 40, kCombo, nullptr,
     {ON(CWAxisV, TextChanged), ON(CWAxisV, Open)}},
    {"CWGridWidth", Kind::TextField, 1, {29, 176, 66, 24}, QStringLiteral("324"), QStringLiteral("Width of the grid"),
     nullptr, Font::Tahoma11, 50, kField, "#####",
     {ON(CWGridWidth, TextChange), ON(CWGridWidth, KeyDown), ON(CWGridWidth, MouseWheel)}},
    {"CWGridWidthArrow", Kind::Arrows, 1, {96, 177, 13, 22}, {},
     QStringLiteral("Width of the grid.  Hold Control Key while resizing to lock grid center."), nullptr, Font::None,
     51, 0, nullptr, {ON(CWGridWidthArrow, Down), ON(CWGridWidthArrow, Up)}},
    {"CWGridHeight", Kind::TextField, 1, {29, 201, 66, 24}, QStringLiteral("200"), QStringLiteral("Height of the grid"),
     nullptr, Font::Tahoma11, 60, kField, "#####",
     {ON(CWGridHeight, TextChange), ON(CWGridHeight, KeyDown), ON(CWGridHeight, MouseWheel)}},
    {"CWGridHeightArrow", Kind::Arrows, 1, {96, 202, 13, 22}, {},
     QStringLiteral("Height of the grid.Hold Control Key while resizing to lock grid center."), nullptr, Font::None,
     54, 0, nullptr, {ON(CWGridHeightArrow, Down), ON(CWGridHeightArrow, Up)}},
    {"CWBrush", Kind::TextField, 1, {29, 295, 66, 24}, QStringLiteral("1"), QStringLiteral("Width of the grid lines"),
     nullptr, Font::Tahoma11, 90, kField, "###",
     {ON(CWBrush, TextChange), ON(CWBrush, MouseWheel), ON(CWBrush, KeyDown)}},
    {"CWBrushArrow", Kind::Arrows, 1, {96, 296, 13, 22}, {}, QStringLiteral("Width of the grid lines"), nullptr,
     Font::None, 57, 0, nullptr, {ON(CWBrushArrow, Down), ON(CWBrushArrow, Up)}},
    {"CWGridHeightText", Kind::Label, 1, {115, 202, 68, 22}, QStringLiteral("V Height"),
     QStringLiteral("Height of the grid"), nullptr, Font::Tahoma11, 58, 0, nullptr, {}},
    {"CWGridWidthText", Kind::Label, 1, {115, 177, 68, 22}, QStringLiteral("H Width"),
     QStringLiteral("Width of the grid"), nullptr, Font::Tahoma11, 59, 0, nullptr, {}},
    {"CWAxisVText", Kind::Label, 1, {115, 152, 68, 22}, QStringLiteral("V Axis"),
     QStringLiteral("Axis of the vertical grid lines"), nullptr, Font::Tahoma11, 63, 0, nullptr, {}},
    {"CWAxisHText", Kind::Label, 1, {115, 127, 68, 22}, QStringLiteral("H Axis"),
     QStringLiteral("axis of horizontal grid lines"), nullptr, Font::Tahoma11, 64, 0, nullptr, {}},
    {"CWColorText", Kind::Label, 1, {115, 227, 68, 22}, QStringLiteral("Line Color"),
     QStringLiteral("Color of the grid lines"), nullptr, Font::Tahoma11, 65, 0, nullptr, {}},
    {"CWLineCountVBttn", Kind::BevelButton, 1, {1, 99, 28, 28}, {}, QStringLiteral("Vertical gridlines"),
     "qvicon22linesvert", Font::TahomaDefault, 21, kRowIcon, nullptr,
     {ON(CWLineCountVBttn, Action), ON(CWLineCountVBttn, MouseWheel)}},
    {"CWAxisVBttn", Kind::BevelButton, 1, {0, 149, 28, 28}, {}, QStringLiteral("Vertical Axis"), "qvicon22axisv",
     Font::TahomaDefault, 18, kRowIcon, nullptr, {ON(CWAxisVBttn, Action), ON(CWAxisVBttn, MouseWheel)}},
    {"CWAxisHBttn", Kind::BevelButton, 1, {1, 124, 28, 28}, {}, QStringLiteral("Horizontal Axis"), "qvicon22axish",
     Font::TahomaDefault, 19, kRowIcon, nullptr, {ON(CWAxisHBttn, Action), ON(CWAxisHBttn, MouseWheel)}},
    {"CWColorBttn", Kind::BevelButton, 1, {1, 224, 28, 28}, {}, QStringLiteral("Gridline Color"), "qvicon22color",
     Font::TahomaDefault, 70, kRowIcon, nullptr, {ON(CWColorBttn, Action), ON(CWColorBttn, MouseWheel)}},
    {"CWTransparencyBttn", Kind::BevelButton, 1, {0, 249, 28, 28}, {}, QStringLiteral("Transparency"),
     "qvicon22transparency", Font::TahomaDefault, 80, kRowIcon, nullptr,
     {ON(CWTransparencyBttn, Action), ON(CWTransparencyBttn, MouseWheel)}},
    {"CWBrushBttn", Kind::BevelButton, 1, {1, 293, 28, 28}, {}, QStringLiteral("Gridine Width"),
     "qvicon20gridlinewidth", Font::TahomaDefault, 24, kRowIcon, nullptr,
     {ON(CWBrushBttn, Action), ON(CWBrushBttn, MouseWheel)}},
};

// Step 1: the remaining Basic-row icons, the toolbar, the "Basic Grid Properties" caption at y 55
// just under it, and the Options page. The Options page (page 2) holds the title and footer
// fields, the indicator check box, the link buttons, the logo and the credit labels. The step ends
// with the first Advanced rows, for border type and the two progression icons. Rows keep the step
// 0 columns: CWBorderType sits at x 29, y 395, beside its label at 115, 396. Advanced-band labels
// are 120 wide rather than 68. Records of pages 1 and 2 are interleaved, so the page field, not
// the position in this list, tells which page a record belongs to.
const std::vector<CW::Record> kBatch1 = {
    {"CWGridWidthBttn", Kind::BevelButton, 1, {1, 174, 28, 28}, {},
     QStringLiteral("Grid Width.  Use shift key with Mousewheel to move grid left or right."), "qvicon22sizewidth",
     Font::TahomaDefault, 17, kRowIcon, nullptr, {ON(CWGridWidthBttn, Action), ON(CWGridWidthBttn, MouseWheel)}},
    {"CWGridHeightBttn", Kind::BevelButton, 1, {0, 199, 28, 28}, {},
     QStringLiteral("Grid Height.  Use shift key with Mousewheel to move grid up or down."), "qvicon22sizeheight",
     Font::TahomaDefault, 16, kRowIcon, nullptr, {ON(CWGridHeightBttn, Action), ON(CWGridHeightBttn, MouseWheel)}},
    {"CWLineCountHBttn", Kind::BevelButton, 1, {1, 74, 28, 28}, {}, QStringLiteral("Horizontal gridlines"),
     "qvicon22lineshor", Font::TahomaDefault, 22, kRowIcon, nullptr,
     {ON(CWLineCountHBttn, Action), ON(CWLineCountHBttn, MouseWheel)}},
    {"CWSnapshotBttn", Kind::BevelButton, 1, {29, 35, 24, 24}, {},
     QStringLiteral("Save the image inside the border area to an image file"), "qvicon20camera", Font::TahomaDefault, 2,
     kToolbar, nullptr, {ON(CWSnapshotBttn, Action)}},
    {"CWClickText", Kind::Label, 1, {4, 55, 172, 20}, QStringLiteral("Basic Grid Properties"),
     QStringLiteral("Click on the icons below to change the control values or cycle through the most common options.  "
                    "The mousewheel can also be used to change values or options."),
     nullptr, Font::Tahoma11Bold, 66, Caption, nullptr, {}},
    {"CWResetBttn", Kind::BevelButton, 1, {81, 35, 24, 24}, {}, QStringLiteral("Reset all controls to default values"),
     "qvicon20reset", Font::TahomaDefault, 4, kToolbar, nullptr, {ON(CWResetBttn, Action)}},
    {"CWAppWidthBttn", Kind::BevelButton, 1, {3, 35, 24, 24}, {},
     QStringLiteral("Change Control Window from Basic to Advanced to Expert to Preset mode"), "qvicon20windowsize",
     Font::TahomaDefault, 1, kToolbar, nullptr, {ON(CWAppWidthBttn, Action)}},
    {"CWFileWriteBttn", Kind::BevelButton, 1, {107, 35, 24, 24}, {}, QStringLiteral("Save program settings to disk"),
     "qvicon20datasave", Font::TahomaDefault, 5, kToolbar, nullptr, {ON(CWFileWriteBttn, Action)}},
    {"CWFileReadBttn", Kind::BevelButton, 1, {133, 35, 24, 24}, {}, QStringLiteral("Load saved program settings"),
     "qvicon20dataload", Font::TahomaDefault, 6, kToolbar, nullptr, {ON(CWFileReadBttn, Action)}},
    {"CWCopyBttn", Kind::BevelButton, 1, {55, 35, 24, 24}, QStringLiteral(" "), QStringLiteral("Copy image to clipboard"),
     "qvicon20copy", Font::TahomaDefault, 3, kToolbar, nullptr, {ON(CWCopyBttn, Action)}},
    {"CWDataWindowBttn", Kind::BevelButton, 1, {159, 35, 24, 24}, {},
     QStringLiteral("Display XY coodinates of gridlines"), "qvicon20xy", Font::TahomaDefault, 7,
     IconOnly | WhiteFace | ClickFocus, nullptr, {ON(CWDataWindowBttn, Action)}},
    {"CWGridTitle", Kind::TextArea, 2, {10, 50, 169, 30}, {}, {}, nullptr, Font::Arial11, 61,
     TabStop | ClickFocus | Framed, nullptr, {ON(CWGridTitle, TextChange)}},
    {"GridTitleText", Kind::Label, 2, {10, 32, 160, 16}, QStringLiteral("Grid title"),
     QStringLiteral("To place title outside the perimeter of the grid, increase the border size in the Advanced "
                    "controls."),
     nullptr, Font::Tahoma11, 2, 0, nullptr, {}},
    {"GridFooterText", Kind::Label, 2, {10, 86, 160, 16}, QStringLiteral("Grid footer"), {}, nullptr, Font::Tahoma11, 3,
     0, nullptr, {}},
    {"CWGridFooter", Kind::TextField, 2, {10, 103, 169, 30}, {}, {}, nullptr, Font::Arial11, 62,
     TabStop | ClickFocus | Framed, nullptr, {ON(CWGridFooter, TextChange)}},
    {"CWIndicator", Kind::CheckBox, 2, {10, 141, 168, 22}, QStringLiteral("Show grid setting indicators"),
     QStringLiteral("Enable Application Setting Indicators in when tool bar is 'Icon only' mode so choices for Aspect, "
                    "Ratio and Progression Types will be displayed in the top of the border"),
     nullptr, Font::Tahoma11, 5, TabStop | ClickFocus, nullptr, {ON(CWIndicator, Action)}},
    {"QuorvaneBttn", Kind::BevelButton, 2, {10, 346, 168, 20}, kSiteAddress, kSiteTag, nullptr, Font::Tahoma11, 63,
     kLink, nullptr, {ON(QuorvaneBttn, Action)}},
    {"BrevantaBttn", Kind::BevelButton, 2, {10, 368, 168, 20}, QStringLiteral("More about Phi"),
     QStringLiteral("Visit the Brevanta web site to learn more about Phi and the Fibonacci series in life, math, art, "
                    "stock markets and other areas."),
     nullptr, Font::Tahoma11, 64, kLink, nullptr, {ON(BrevantaBttn, Action)}},
    {"ImageWell1", Kind::PictureBox, 2, {8, 213, 56, 56}, {}, {}, "qvlogo48", Font::None, 65, 0, nullptr, {}},
    {"StaticText3", Kind::Label, 2, {69, 207, 115, 25}, QStringLiteral("Quorvane Velora"), {}, nullptr,
     Font::Tahoma11Bold, 66, Centred, nullptr, {}},
    {"StaticText4", Kind::Label, 2, {69, 226, 116, 25}, QStringLiteral("\u00A9 2022"), {}, nullptr, Font::Tahoma11Bold,
     67, Centred, nullptr, {}},
    {"StaticText5", Kind::Label, 2, {69, 246, 116, 25}, QStringLiteral("Tessaly Solutions, LLC"), {}, nullptr,
     Font::Arial9Bold, 68, Centred, nullptr, {}},
    {"MainVersionField", Kind::Label, 2, {14, 185, 164, 22}, QStringLiteral("Velora"), {}, nullptr, Font::Tahoma12Bold,
     69, Centred | Hidden | Disabled, nullptr, {}},
    {"QuickStartBttn", Kind::BevelButton, 2, {10, 324, 168, 20}, QStringLiteral("Quick Start / Demo Video"), kSiteTag,
     nullptr, Font::Tahoma11, 73, kLink, nullptr, {ON(QuickStartBttn, Action)}},
    {"CWBorderSizeText", Kind::Label, 1, {115, 371, 120, 22}, QStringLiteral("Border Size"),
     QStringLiteral("Size of border displayed around the grid for image area for saving to file or copying to "
                    "clipboard.\r"),
     nullptr, Font::Tahoma11, 72, 0, nullptr, {}},
    {"CWBorderTypeText", Kind::Label, 1, {115, 396, 120, 22}, QStringLiteral("Border Type"),
     QStringLiteral("Type of border displayed around the grid for image area for saving to file or copying to "
                    "clipboard."),
     nullptr, Font::Tahoma11, 69, 0, nullptr, {}},
    {"CWBorderTypeBttn", Kind::BevelButton, 1, {1, 393, 28, 28}, {}, QStringLiteral("Border Type"), "qvicon20bordertype",
     Font::TahomaDefault, 28, kRowIcon, nullptr, {ON(CWBorderTypeBttn, Action), ON(CWBorderTypeBttn, MouseWheel)}},
    {"CWBorderType", Kind::ComboBox, 1, {29, 395, 80, 24}, QStringLiteral("Line/Light"),
     QStringLiteral("Type of border around the grid"), nullptr, Font::Tahoma11, 130, kCombo, nullptr,
     {ON(CWBorderType, Open), ON(CWBorderType, TextChanged)}},
    {"CWProgressionHBttn", Kind::BevelButton, 1, {1, 486, 28, 28}, {}, QStringLiteral("Horizontal Progression"),
     "qvicon20progressionH", Font::TahomaDefault, 14, kRowIcon, nullptr, {ON(CWProgressionHBttn, Action)}},
    {"CWProgressionVBttn", Kind::BevelButton, 1, {1, 511, 28, 28}, {}, QStringLiteral("Vertical Progression"),
     "qvicon20progressionV", Font::TahomaDefault, 13, kRowIcon, nullptr, {ON(CWProgressionVBttn, Action)}},
};

// Step 2 first completes the Advanced band: border size, aspect, orientation, ratio, shape and
// both progressions. It also adds the band captions at y 273, 417 and 535, the right-edge toggles,
// the palette button, the Keys-page text and two more Options-page check boxes. CWBorder's "####"
// mask is one character longer than the "###" masks of the line counts and line width, and one
// shorter than the "#####" masks of grid width and height. Both progression combos start at
// "Inward", the first case their tooltips describe.
const std::vector<CW::Record> kBatch2 = {
    {"CWBorderBttn", Kind::BevelButton, 1, {1, 368, 28, 28}, {}, QStringLiteral("Border size\r"), "qvicon20bordersize",
     Font::TahomaDefault, 29, kRowIcon, nullptr, {ON(CWBorderBttn, Action), ON(CWBorderBttn, MouseWheel)}},
    {"CWRatioBttn", Kind::BevelButton, 1, {1, 436, 28, 28}, {}, QStringLiteral("Gridline Ratio"), "qvicon20lineratio",
     Font::TahomaDefault, 15, kRowIcon, nullptr, {ON(CWRatioBttn, Action)}},
    {"CWAspectBttn", Kind::BevelButton, 1, {1, 318, 28, 28}, {}, QStringLiteral("Aspect Ratio"), "qvicon20aspect",
     Font::TahomaDefault, 27, kRowIcon, nullptr, {ON(CWAspectBttn, Action), ON(CWAspectBttn, MouseWheel)}},
    {"CWOrientationBttn", Kind::BevelButton, 1, {0, 343, 28, 28}, {}, QStringLiteral("Orientation"),
     "qvicon20orientation", Font::TahomaDefault, 26, kRowIcon, nullptr,
     {ON(CWOrientationBttn, Action), ON(CWOrientationBttn, MouseWheel)}},
    {"CWProgressionHText", Kind::Label, 1, {115, 489, 120, 22}, QStringLiteral("H Progression"), kProgressionH, nullptr,
     Font::Tahoma11, 62, 0, nullptr, {}},
    {"CWProgressionVText", Kind::Label, 1, {115, 513, 120, 22}, QStringLiteral("V Progression"), kProgressionV, nullptr,
     Font::Tahoma11, 61, 0, nullptr, {}},
    {"CWProgressionV", Kind::ComboBox, 1, {29, 513, 80, 24}, QStringLiteral("Inward"),
     kProgressionV + QStringLiteral("\r\r"), nullptr, Font::Tahoma11, 160, kCombo, nullptr,
     {ON(CWProgressionV, Open), ON(CWProgressionV, TextChanged)}},
    {"CWProgressionH", Kind::ComboBox, 1, {29, 488, 80, 24}, QStringLiteral("Inward"),
     kProgressionH + QStringLiteral("\r"), nullptr, Font::Tahoma11, 150, kCombo, nullptr,
     {ON(CWProgressionH, Open), ON(CWProgressionH, TextChanged)}},
    {"CWOrientation", Kind::ComboBox, 1, {29, 345, 80, 24}, QStringLiteral("Landscape"),
     QStringLiteral("Orientation as landscape or portrait"), nullptr, Font::Tahoma11, 110, kCombo, nullptr,
     {ON(CWOrientation, Open), ON(CWOrientation, TextChanged)}},
    {"CWOrientationText", Kind::Label, 1, {115, 346, 120, 22}, QStringLiteral("Orientation"),
     QStringLiteral("Orientation of the grid as landscape or portrait when any Aspect ratio other than 'Variable' is "
                    "chosen"),
     nullptr, Font::Tahoma11, 37, 0, nullptr, {}},
    {"CWAspect", Kind::ComboBox, 1, {29, 320, 80, 24}, QStringLiteral("Variable"),
     QStringLiteral("Ratio of the width to the height of the grid"), nullptr, Font::Tahoma11, 100, kCombo, nullptr,
     {ON(CWAspect, Open), ON(CWAspect, TextChanged)}},
    {"CWAspectText", Kind::Label, 1, {115, 321, 120, 22}, QStringLiteral("Aspect"),
     QStringLiteral("Ratio of the width to the height of the grid"), nullptr, Font::Tahoma11, 35, 0, nullptr, {}},
    {"CWRatio", Kind::ComboBox, 1, {29, 438, 67, 24}, QStringLiteral("Phi"),
     QStringLiteral("Ratio of each gridline to the next gridline"), nullptr, Font::Tahoma11, 140, kCombo, nullptr,
     {ON(CWRatio, Open), ON(CWRatio, TextChanged)}},
    {"CWRatioText", Kind::Label, 1, {115, 439, 120, 22}, QStringLiteral("Line Ratio"),
     QStringLiteral("Ratio of each gridline to the next gridline"), nullptr, Font::Tahoma11, 33, 0, nullptr, {}},
    {"CWBorderArrow", Kind::Arrows, 1, {96, 371, 13, 22}, {},
     QStringLiteral("Border of the application surrounding the grid\r"), nullptr, Font::None, 32, 0, nullptr,
     {ON(CWBorderArrow, Down), ON(CWBorderArrow, Up)}},
    {"CWBorder", Kind::TextField, 1, {29, 370, 66, 24}, QStringLiteral("0"),
     QStringLiteral("Border of the application surrounding the grid"), nullptr, Font::Tahoma11, 120, kField, "####",
     {ON(CWBorder, TextChange), ON(CWBorder, KeyDown), ON(CWBorder, MouseWheel)}},
    {"StaticText14", Kind::Label, 2, {10, 390, 168, 20}, kSiteAddress.toLower(), {}, nullptr, Font::Tahoma11Bold, 75,
     Centred, nullptr, {}},
    {"CWClickText111", Kind::Label, 1, {3, 535, 174, 20}, QStringLiteral("Views presets and functions"), {}, nullptr,
     Font::Tahoma11Bold, 173, Caption, nullptr, {}},
    {"CWClickText11", Kind::Label, 1, {3, 417, 174, 20}, QStringLiteral("Gridline Ratios and Shapes"), {}, nullptr,
     Font::Tahoma11Bold, 174, Caption, nullptr, {}},
    {"CWClickText1", Kind::Label, 1, {3, 273, 174, 20}, QStringLiteral("Advanced Grid Properties"), {}, nullptr,
     Font::Tahoma11Bold, 176, Caption, nullptr, {}},
    {"CWGridLockBttn", Kind::BevelButton, 1, {166, 188, 18, 23}, {},
     QStringLiteral("Lock / Unlock ability to drag and resize the grid with the mouse"), "qvicon15lockopen",
     Font::TahomaDefault, 177, kToggle, nullptr, {ON(CWGridLockBttn, Action)}},
    {"CWPaletteWindowBttn", Kind::BevelButton, 1, {83, 226, 26, 26}, {},
     QStringLiteral("Quorvane Color Palette Creator\r"), "qvicon20palette", Font::System14, 178, kRowIcon, nullptr,
     {ON(CWPaletteWindowBttn, Action)}},
    {"CWGridVisibleBttn", Kind::BevelButton, 1, {164, 91, 23, 23}, {}, QStringLiteral("Show or Hide the Grid"),
     "qvicon16onoff", Font::TahomaDefault, 179, kToggle, nullptr, {ON(CWGridVisibleBttn, Action)}},
    {"CWTabKeysText", Kind::TextArea, 3, {8, 38, 170, 227}, kKeysText, {}, nullptr, Font::Arial10, 0, ReadOnly | Framed,
     nullptr, {}},
    {"CWCrossBttn", Kind::BevelButton, 1, {164, 142, 23, 23}, {},
     QStringLiteral("Apply a variety of crosshair or diagonal grids by clicking on this icon or using the mousewheel to "
                    "make a selection"),
     "qvicon15crosshorver", Font::SystemDefault, 181, kToggle | TabStop | ClickFocus, nullptr,
     {ON(CWCrossBttn, Action), ON(CWCrossBttn, MouseWheel), ON(CWCrossBttn, MouseEnter), ON(CWCrossBttn, MouseMove)}},
    {"CWSaveLast", Kind::CheckBox, 2, {10, 166, 168, 22}, QStringLiteral("Open with last settings used"),
     QStringLiteral("Open the program with settings from the last time the program was used."), nullptr,
     Font::Tahoma11, 76, TabStop | ClickFocus | Hidden | Disabled, nullptr, {ON(CWSaveLast, Action)}},
    {"CWWidthSetting", Kind::CheckBox, 2, {10, 643, 168, 22}, QStringLiteral("Show Control Desciptions"),
     QStringLiteral("On the Control Window, display the control window in wide mode with descriptions of the "
                    "controls or in narrow mode with no descriptions."),
     nullptr, Font::Tahoma11, 77, TabStop | ClickFocus | Hidden | Ticked, nullptr, {ON(CWWidthSetting, Action)}},
    {"CWShapeBttn", Kind::BevelButton, 1, {1, 461, 28, 28}, {}, QStringLiteral("Shape or template"), "qvicon20patterns",
     Font::TahomaDefault, 182, kRowIcon, nullptr, {ON(CWShapeBttn, Action)}},
    {"CWShape", Kind::ComboBox, 1, {29, 463, 80, 24}, QStringLiteral("Rectangle"), QStringLiteral("Shape of the overlay"),
     nullptr, Font::Tahoma11, 145, kCombo, nullptr, {ON(CWShape, Open), ON(CWShape, TextChanged)}},
    {"CWShapeText", Kind::Label, 1, {115, 464, 120, 22}, QStringLiteral("Shape"),
     QStringLiteral("Ratio of each gridline to the next gridline"), nullptr, Font::Tahoma11, 183, 0, nullptr, {}},
};

} // namespace

// The last step's records live with the preset panel.
const std::vector<CW::Record>& PresetPanelRecords();

// Returns the record list for one building step by const reference, so nothing is copied. The
// three tables above have internal linkage, so this function is the only way other files reach
// them. They are namespace-scope vectors that last for the whole program, so a caller may keep the
// reference for steps 0 to 2.
const std::vector<CW::Record>& cwlayout::Batch(int step)
{
    switch (step) {
    // The cases map one to one onto the three tables; step 0 is the one holding the TabPanel.
    case 0: return kBatch0;
    case 1: return kBatch1;
    case 2: return kBatch2;
    // Every other step, including 3 and any negative value, returns PresetPanelRecords(), declared
    // just above at global scope rather than inside cwlayout. An out-of-range step therefore still
    // gets a valid list instead of failing. The caller, not this switch, decides how many steps to
    // request. Adding a fourth table here needs its own case before default.
    default: return PresetPanelRecords();
    }
}
