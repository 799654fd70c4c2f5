// The View menu's grid presets: each sets the control window's controls and a few shared
// settings to one fixed grid, the way a user would at the control window, and rebuilds
// the overlay at the final size.
#include "controlwindow/ControlWindow.h"
#include "controlwindow/MenuCommands.h"

#include "app/ControlModule.h"
#include "app/StoredPictures.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "util/Fault.h"
#include "util/Notify.h"
#include "util/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

using namespace ControlModule;
using menucommands::Preset;

namespace {

// Each control is fetched from the window right before it is written.
template <typename K>
K* control(ControlWindow* window, const char* name)
{
    return window->Control<K>(QString::fromLatin1(name));
}

void writeBox(ControlWindow* window, const char* name, const QString& text)
{
    qv::SetText(control<QComboBox>(window, name), text);
}

void writeField(ControlWindow* window, const char* name, const QString& text)
{
    qv::SetText(control<QLineEdit>(window, name), text);
}

int side(Integer pixels)
{
    return int(std::clamp<Integer>(pixels, 1, MyOverlay::kMaxSide));
}

} // namespace

namespace menucommands {

void RunPreset(ControlWindow* window, const Preset& preset)
{
    using namespace LanguageModule;
    // Nothing changes when there is no overlay to show the grid.
    Overlay().SetVisible(false);

    switch (preset.lock) {
    case Preset::Lock::Closed:
        AspectLockStatus = true;
        SetButtonPicture(control<QToolButton>(window, "CWAspectLockBttn"), QStringLiteral("qvicon15lockclosed"));
        break;
    case Preset::Lock::Released:
        AspectLockStatus = false;
        writeBox(window, "CWAspect", WordVariable2);
        SetButtonPicture(control<QToolButton>(window, "CWAspectLockBttn"), QStringLiteral("qvicon15lockopen"));
        break;
    case Preset::Lock::Untouched:
        break;
    }

    // Closing the data window gives back the border it had widened, and shows the overlay.
    if (preset.closeDataWindow && VisibleStatusDW)
        DataWindowOpenSub();

    // Stored before the aspect box changes, so that the aspect's resize already gives the
    // preset's shape.
    if (preset.orientation)
        Orientation = *preset.orientation;
    Ratio = preset.ratio;

    writeBox(window, "CWAspect", preset.aspect ? *preset.aspect : preset.aspectText);
    if (preset.axisH)
        writeBox(window, "CWAxisH", *preset.axisH);
    if (preset.axisV)
        writeBox(window, "CWAxisV", *preset.axisV);
    if (!preset.border.isEmpty())
        writeField(window, "CWBorder", preset.border);
    if (!preset.brush.isEmpty())
        writeField(window, "CWBrush", preset.brush);
    if (preset.progression) {
        writeBox(window, "CWProgressionH", *preset.progression);
        writeBox(window, "CWProgressionV", *preset.progression);
    }
    if (!preset.lineCountH.isEmpty())
        writeField(window, "CWLineCountH", preset.lineCountH);
    if (!preset.lineCountV.isEmpty())
        writeField(window, "CWLineCountV", preset.lineCountV);
    if (preset.orientationWord)
        writeBox(window, "CWOrientation", *preset.orientationWord);
    if (preset.ratioWord)
        writeBox(window, "CWRatio", *preset.ratioWord);
    if (preset.shape)
        writeBox(window, "CWShape", *preset.shape);
    if (preset.borderType)
        writeBox(window, "CWBorderType", *preset.borderType);
    qv::SetChecked(control<QCheckBox>(window, "CWSaveLast"), false);

    MyOverlay& overlay = Overlay();
    if (preset.width && preset.height) {
        // A fixed grid size; the overlay holds it inside the border in force.
        GridWidth = *preset.width;
        GridHeight = *preset.height;
        overlay.SetWidth(side(GridWidth + 2 * Border));
        overlay.SetHeight(side(GridHeight + 2 * Border));
        OverlayWidth = overlay.Width();
        OverlayHeight = overlay.Height();
    } else if (preset.width) {
        // A fixed overlay width; the grid is that less the border.
        GridWidth = *preset.width;
        overlay.SetWidth(side(*preset.width));
        OverlayWidth = overlay.Width();
    }
    if (preset.pentagram) {
        Pentagram = *preset.pentagram;
        SetButtonPicture(control<QToolButton>(window, "CWAspectLockBttn"), QStringLiteral("qvicon15lockclosed"));
    }

    overlay.SetVisible(true);
    overlay.Show(0);
    overlay.ResizeGrid(0, 0);
}

} // namespace menucommands

namespace {

using Lock = Preset::Lock;

// The Levin dental grids: landscape, ratio phi, the vertical lines by the side word, none,
// one or two horizontal lines from the bottom; 600 pixels wide when centred, 300 when
// one-sided, and 100, 162 or 262 high. They leave the data window alone.
void dental(ControlWindow* window, const QString& side, const char* lines, Integer width, Integer height)
{
    using namespace LanguageModule;
    Preset p;
    p.lock = Lock::Released;
    p.closeDataWindow = false;
    p.orientation = 0;
    p.aspect = &WordVariable2;
    p.axisH = &WordBottom;
    p.axisV = &side;
    p.border = QStringLiteral("0");
    p.brush = QStringLiteral("1");
    p.progression = &WordInward;
    p.lineCountH = QString::fromLatin1(lines);
    p.lineCountV = QStringLiteral("2");
    p.orientationWord = &WordLandscape;
    p.shape = &WordLevinDental;
    p.width = width;
    p.height = height;
    menucommands::RunPreset(window, p);
}

// The rectangle line grids that keep the grid's size: phi grids, Fibonacci, thirds.
Preset lineGrid(double ratio, const QString& axisH, const QString& axisV, const QString& progression,
                const char* lines, const QString& ratioWord)
{
    using namespace LanguageModule;
    Preset p;
    p.lock = Lock::Released;
    p.orientation = 0;
    p.ratio = ratio;
    p.aspect = &WordVariable2;
    p.axisH = &axisH;
    p.axisV = &axisV;
    p.border = QStringLiteral("0");
    p.brush = QStringLiteral("1");
    p.progression = &progression;
    p.lineCountH = QString::fromLatin1(lines);
    p.lineCountV = QString::fromLatin1(lines);
    p.orientationWord = &WordLandscape;
    p.ratioWord = &ratioWord;
    p.shape = &WordRectangle;
    return p;
}

// Phi circles (aspect 1:1, lock closed) and phi ovals (variable aspect, lock open): the
// oval shape with ten lines each way.
Preset ovals(bool circles, const QString& axisH, const QString& axisV, bool keepBorder)
{
    using namespace LanguageModule;
    Preset p;
    p.lock = circles ? Lock::Closed : Lock::Released;
    p.orientation = 0;
    p.aspect = circles ? &Word11 : &WordVariable2;
    p.axisH = &axisH;
    p.axisV = &axisV;
    if (!keepBorder) {
        p.border = QStringLiteral("0");
        p.brush = QStringLiteral("1");
    }
    p.progression = &WordInward;
    p.lineCountH = QStringLiteral("10");
    p.lineCountV = QStringLiteral("10");
    p.orientationWord = &WordLandscape;
    p.shape = &WordOval;
    p.borderType = &WordLightOnly;
    return p;
}

// The golden spirals over a golden rectangle, ten turns, the corner chosen by the axes.
Preset spiral(Integer orientation, const QString& axisH, const QString& axisV, bool lineCounts)
{
    using namespace LanguageModule;
    Preset p;
    p.lock = Lock::Closed;
    p.orientation = orientation;
    p.aspect = &Word1Phi;
    p.axisH = &axisH;
    p.axisV = &axisV;
    p.border = QStringLiteral("0");
    p.brush = QStringLiteral("1");
    p.progression = &WordInward;
    if (lineCounts) {
        p.lineCountH = QStringLiteral("10");
        p.lineCountV = QStringLiteral("10");
    }
    p.orientationWord = orientation == 0 ? &WordLandscape : &WordPortrait;
    p.shape = &WordSpiral;
    return p;
}

// The figures of one fixed configuration: triangles, market price and time, pentagon.
Preset figure(Lock lock, const QString& axisH, const QString& axisV, const char* linesH, const char* linesV,
              const QString& shape)
{
    using namespace LanguageModule;
    Preset p;
    p.lock = lock;
    p.orientation = 0;
    p.aspect = &WordVariable2;
    p.axisH = &axisH;
    p.axisV = &axisV;
    p.border = QStringLiteral("0");
    p.brush = QStringLiteral("1");
    p.progression = &WordInward;
    p.lineCountH = QString::fromLatin1(linesH);
    p.lineCountV = QString::fromLatin1(linesV);
    p.orientationWord = &WordLandscape;
    p.shape = &shape;
    return p;
}

// The pentagon's aspect is its height over its width, sin 72 degrees.
Preset pentagon(bool pentagram)
{
    using namespace LanguageModule;
    Preset p = figure(Lock::Closed, WordTop, WordLeft, "1", "0", WordPentagon);
    p.aspect = nullptr;
    p.aspectText = qv::FormatMask(0.9510565162951535, QStringLiteral("##.########"));
    p.pentagram = pentagram;
    return p;
}

constexpr double kPhi = 1.61803398874989;

} // namespace

// ---- dental grids ----

bool ControlWindow::_Levin0LineLeft_Action() { dental(this, LanguageModule::WordLeft, "0", 300, 100); return true; }
bool ControlWindow::_Levin0LineRight_Action() { dental(this, LanguageModule::WordRight, "0", 300, 100); return true; }
bool ControlWindow::_Levin0LineCenter_Action() { dental(this, LanguageModule::WordCenter, "0", 600, 100); return true; }
bool ControlWindow::_Levin1LineLeft_Action() { dental(this, LanguageModule::WordLeft, "1", 300, 162); return true; }
bool ControlWindow::_Levin1LineRight_Action() { dental(this, LanguageModule::WordRight, "1", 300, 162); return true; }
bool ControlWindow::_Levin1LineCenter_Action() { dental(this, LanguageModule::WordCenter, "1", 600, 162); return true; }
bool ControlWindow::_Levin2LineLeft_Action() { dental(this, LanguageModule::WordLeft, "2", 300, 262); return true; }
bool ControlWindow::_Levin2LineRight_Action() { dental(this, LanguageModule::WordRight, "2", 300, 262); return true; }
bool ControlWindow::_Levin2LineCenter_Action() { dental(this, LanguageModule::WordCenter, "2", 600, 262); return true; }

// ---- phi grids, Fibonacci, rule of thirds ----

bool ControlWindow::_ViewPhiGrid_Action()
{
    using namespace LanguageModule;
    menucommands::RunPreset(this, lineGrid(kPhi, WordTop, WordLeft, WordInward, "20", WordPhi));
    return true;
}

bool ControlWindow::_PhiGridPhi1Inwardby618_Action()
{
    using namespace LanguageModule;
    menucommands::RunPreset(this, lineGrid(kPhi, WordTop, WordLeft, WordInward, "2", WordPhi));
    return true;
}

bool ControlWindow::_PhiGridPhiGrid1Outwardby1618_Action()
{
    using namespace LanguageModule;
    menucommands::RunPreset(this, lineGrid(kPhi, WordTop, WordLeft, WordOutward, "2", WordPhi));
    return true;
}

bool ControlWindow::_ViewFibonacci_Action()
{
    using namespace LanguageModule;
    menucommands::RunPreset(this, lineGrid(1.0, WordTop, WordLeft, WordInward, "5", WordFibonacciSeries));
    return true;
}

bool ControlWindow::_ViewRuleofThirds_Action()
{
    using namespace LanguageModule;
    Preset p = lineGrid(1.0, WordBottom, WordCenter, WordInward, "3", Word1);
    p.borderType = &WordLineLight;
    menucommands::RunPreset(this, p);
    return true;
}

// ---- golden rectangles and squares ----

namespace {
Preset goldenRectangle(const QString& orientationWord)
{
    using namespace LanguageModule;
    Preset p;
    p.lock = Lock::Closed;
    p.aspect = &Word1Phi;
    p.lineCountH = QStringLiteral("0");
    p.lineCountV = QStringLiteral("0");
    p.orientationWord = &orientationWord;
    p.ratioWord = &WordPhi;
    p.shape = &WordRectangle;
    p.borderType = &WordLineLight;
    return p;
}
} // namespace

bool ControlWindow::_GoldenRectangleLandscape_Action()
{
    menucommands::RunPreset(this, goldenRectangle(LanguageModule::WordLandscape));
    return true;
}

// Standing on its short side, 200 pixels wide and 324 high; a border in force stays
// around that grid.
bool ControlWindow::_GoldenRectanglePortrait_Action()
{
    Preset p = goldenRectangle(LanguageModule::WordPortrait);
    p.width = 200;
    p.height = 324;
    menucommands::RunPreset(this, p);
    return true;
}

bool ControlWindow::_ViewSquares_Action()
{
    using namespace LanguageModule;
    Preset p;
    p.lock = Lock::Closed;
    p.orientation = 0;
    p.ratio = 1.0;
    p.aspect = &Word11;
    p.axisH = &WordBottom;
    p.axisV = &WordCenter;
    p.border = QStringLiteral("0");
    p.brush = QStringLiteral("1");
    p.progression = &WordInward;
    p.lineCountH = QStringLiteral("10");
    p.lineCountV = QStringLiteral("10");
    p.orientationWord = &WordLandscape;
    p.ratioWord = &Word1;
    p.shape = &WordRectangle;
    p.borderType = &WordLineLight;
    p.width = 320;
    p.height = 320;
    menucommands::RunPreset(this, p);
    return true;
}

// ---- phi circles and ovals ----

bool ControlWindow::_PhiCirclesCentered_Action()
{
    using namespace LanguageModule;
    menucommands::RunPreset(this, ovals(true, WordCenter, WordNone, true));
    return true;
}

bool ControlWindow::_PhiCirclesSides_Action()
{
    using namespace LanguageModule;
    menucommands::RunPreset(this, ovals(true, WordTopBottom, WordLeftRight, false));
    return true;
}

bool ControlWindow::_PhiOvalsCentered_Action()
{
    using namespace LanguageModule;
    menucommands::RunPreset(this, ovals(false, WordCenter, WordNone, false));
    return true;
}

bool ControlWindow::_PhiOvalsSides_Action()
{
    using namespace LanguageModule;
    menucommands::RunPreset(this, ovals(false, WordTopBottom, WordLeftRight, false));
    return true;
}

// ---- golden spirals: the axis words choose the corner of the innermost turns ----

bool ControlWindow::_SpiralsUpperLeftL_Action()
{
    using namespace LanguageModule;
    menucommands::RunPreset(this, spiral(0, WordNone, WordRight, true));
    return true;
}

bool ControlWindow::_SpiralsUpperRightL_Action()
{
    using namespace LanguageModule;
    menucommands::RunPreset(this, spiral(0, WordTop, WordNone, true));
    return true;
}

bool ControlWindow::_SpiralsLowerLeftL_Action()
{
    using namespace LanguageModule;
    menucommands::RunPreset(this, spiral(0, WordBottom, WordNone, true));
    return true;
}

bool ControlWindow::_SpiralsLowerRightL_Action()
{
    using namespace LanguageModule;
    menucommands::RunPreset(this, spiral(0, WordNone, WordLeft, true));
    return true;
}

bool ControlWindow::_SpiralsLowerLeftP_Action()
{
    using namespace LanguageModule;
    menucommands::RunPreset(this, spiral(1, WordBottom, WordNone, true));
    return true;
}

// The lower-right portrait spiral keeps the line counts in force.
bool ControlWindow::_SpiralsLowerRightP_Action()
{
    using namespace LanguageModule;
    menucommands::RunPreset(this, spiral(1, WordNone, WordRight, false));
    return true;
}

bool ControlWindow::_SpiralsUpperLeftP_Action()
{
    using namespace LanguageModule;
    menucommands::RunPreset(this, spiral(1, WordNone, WordLeft, true));
    return true;
}

bool ControlWindow::_SpiralsUpperRightP_Action()
{
    using namespace LanguageModule;
    menucommands::RunPreset(this, spiral(1, WordTop, WordNone, true));
    return true;
}

// ---- rectangles, face, triangles, market, pentagon ----

// Ten by eight equal cells, 320 pixels wide; the border is not written, so one of 12
// pixels or more stays and the grid is 320 less twice that.
bool ControlWindow::_ViewRectangles_Action()
{
    using namespace LanguageModule;
    Preset p;
    p.lock = Lock::Released;
    p.orientation = 0;
    p.ratio = 1.0;
    p.aspect = &WordVariable2;
    p.axisH = &WordBottom;
    p.axisV = &WordCenter;
    p.brush = QStringLiteral("1");
    p.progression = &WordInward;
    p.lineCountH = QStringLiteral("10");
    p.lineCountV = QStringLiteral("8");
    p.orientationWord = &WordLandscape;
    p.ratioWord = &Word1;
    p.shape = &WordRectangle;
    p.borderType = &WordLineLight;
    p.width = 320;
    menucommands::RunPreset(this, p);
    return true;
}

// The face grid: portrait, 200 x 324; the aspect lock stays as it is.
bool ControlWindow::_ViewFace_Action()
{
    using namespace LanguageModule;
    Preset p;
    p.lock = Lock::Untouched;
    p.orientation = 0;
    p.aspect = &WordVariable2;
    p.axisH = &WordTop;
    p.axisV = &WordLeft;
    p.border = QStringLiteral("0");
    p.brush = QStringLiteral("1");
    p.progression = &WordInward;
    p.lineCountH = QStringLiteral("20");
    p.lineCountV = QStringLiteral("20");
    p.orientationWord = &WordPortrait;
    p.shape = &WordFace;
    p.borderType = &WordLightOnly;
    p.width = 200;
    p.height = 324;
    menucommands::RunPreset(this, p);
    return true;
}

bool ControlWindow::_ViewTriangleInside_Action()
{
    using namespace LanguageModule;
    menucommands::RunPreset(this, figure(Lock::Released, WordBottom, WordLeft, "3", "0", WordTriangleInside));
    return true;
}

bool ControlWindow::_ViewTriangleOutside_Action()
{
    using namespace LanguageModule;
    menucommands::RunPreset(this, figure(Lock::Released, WordBottom, WordLeft, "3", "0", WordTriangleOutside));
    return true;
}

bool ControlWindow::_ViewPriceTime_Action()
{
    using namespace LanguageModule;
    Preset p = figure(Lock::Released, WordCenter, WordCenter, "3", "2", WordPriceTime);
    p.ratioWord = &WordPhi;
    p.borderType = &WordLineLight;
    menucommands::RunPreset(this, p);
    return true;
}

bool ControlWindow::_ViewPentagon_Action()
{
    menucommands::RunPreset(this, pentagon(false));
    return true;
}

bool ControlWindow::_ViewPentagram_Action()
{
    menucommands::RunPreset(this, pentagon(true));
    return true;
}
