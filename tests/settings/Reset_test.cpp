// The reset to the built-in grid, from several starting states.
#include "SettingsSupport.h"

#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "util/Fault.h"
#include "util/Notify.h"
#include "windows/DataWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QToolButton>

using namespace ControlModule;

namespace {
// Shorthand for the control window's single instance, so that the capture-less lambdas below can
// reach it.
ControlWindow* cw()
{
    return ControlWindow::Instance();
}
} // namespace

class Reset : public SettingsTest {};

// Each start differs from the built-in grid in another way. From each, ResetAllSub must give the
// same values in state and controls, and must leave positions, language, palette mode and a few
// flags as they were.
TEST_F(Reset, EndsAtTheBuiltInGridFromEveryStartingState)
{
    InstallTestLanguages();
    struct Start {
        const char* name;
        std::function<void()> setUp;
    };
    const Start starts[] = {
        // Right after start-up the boxes already show the reset's words, so the reset's
        // writes change no text: the state must still follow the boxes.
        {"as started", [] {}},
        {"border 20", [] { qv::SetText(cw()->CWBorder, QStringLiteral("20")); }},
        {"portrait", [] { qv::SetText(cw()->CWOrientation, LanguageModule::WordPortrait); }},
        {"everything changed", [] { ChangeEverything(); }},
        {"state out of step with the boxes", [] {
             // State set against what the boxes show, so a reset that only rewrote boxes whose
             // text changed would leave these values behind.
             AxisH = 3;
             Aspect = 0.5;
             BorderType = QStringLiteral("Dark Only");
             Ratio = 3;
             Brush = 9;
         }},
        {"another language", [] {
             // In another language, the same reset must write that language's words.
             PutLanguageInForce(QStringLiteral("Synthetic"));
             qv::SetText(cw()->CWAxisH, LanguageModule::WordNone);
             qv::SetText(cw()->CWRatio, LanguageModule::Word3);
         }},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        // Each start begins from a freshly reset and launched program, so one start cannot leak
        // into the next.
        ResetProgramState();
        InstallTestLanguages();
        Launch();
        start.setUp();
        // What the reset leaves alone.
        Overlay().Move(-40, 60);
        qv::SetChecked(cw()->CWIndicator, true);
        GridLockStatus = true;
        Pentagram = true;
        PsState = 4;
        DefaultSettings = true;
        const QString language = LanguageModule::LanguageSetting;
        const QString mode = CWHeight;
        const QSize paletteSize = QSize(cw()->Width(), cw()->Height());
        DataWindow::Instance()->move(210, 220);

        ResetAllSub();

        using namespace LanguageModule;
        EXPECT_EQ(GridWidth, 324);
        EXPECT_EQ(GridHeight, 200);
        EXPECT_EQ(Border, 0);
        EXPECT_EQ(GridXYOrigin, 0);
        EXPECT_EQ(OverlayWidth, 324);
        EXPECT_EQ(OverlayHeight, 200);
        EXPECT_EQ(QSize(Overlay().Width(), Overlay().Height()), QSize(324, 200));
        EXPECT_EQ(p->size(), QSize(324, 200));
        EXPECT_EQ(m->size(), QSize(324, 200));
        EXPECT_EQ(QPoint(Overlay().Left(), Overlay().Top()), QPoint(-40, 60));
        // The centre follows the kept position and the new size: -40 + 324 / 2 = 122 and 60 + 200
        // / 2 = 160.
        EXPECT_EQ(GridCenterX, -40 + 162);
        EXPECT_EQ(GridCenterY, 60 + 100);
        EXPECT_EQ(Brush, 1);
        EXPECT_EQ(LineCountH, 2);
        EXPECT_EQ(LineCountV, 2);
        EXPECT_EQ(AxisH, 0);
        EXPECT_EQ(AxisV, 0);
        EXPECT_EQ(SymmetryH, 1);
        EXPECT_EQ(SymmetryV, 1);
        EXPECT_EQ(ProgressionH, 1);
        EXPECT_EQ(ProgressionV, 1);
        EXPECT_EQ(Orientation, 0);
        EXPECT_EQ(Ratio, 1.618033988749895);
        EXPECT_EQ(RatioHold, 1.618033988749895);
        EXPECT_EQ(Aspect, 0.0);
        EXPECT_EQ(BorderType, WordLineLight);
        // Opaque red in ARGB. The colour swatch must show it too, sampled a few pixels in from its
        // corner.
        EXPECT_EQ(GridColor, 0xFFFF0000u);
        EXPECT_EQ(cw()->CWColor->grab().toImage().pixel(3, 3), 0xFFFF0000u);
        // Full opacity matches the transparency slider at 100.
        EXPECT_DOUBLE_EQ(Overlay().Alpha(), 1.0);
        EXPECT_EQ(CWCrossHair, QStringLiteral("None"));
        EXPECT_EQ(cw()->CWCrossBttn->property("picture").toString(), QStringLiteral("qvicon15crosshorver"));
        EXPECT_FALSE(SaveLastSettings);
        EXPECT_EQ(Handle, 12);

        // The controls show the first entries, in the language in force.
        EXPECT_EQ(qv::TextOf(cw()->CWAspect), WordVariable2);
        EXPECT_EQ(qv::TextOf(cw()->CWAxisH), WordTop);
        EXPECT_EQ(qv::TextOf(cw()->CWAxisV), WordLeft);
        EXPECT_EQ(qv::TextOf(cw()->CWOrientation), WordLandscape);
        EXPECT_EQ(qv::TextOf(cw()->CWRatio), WordPhi);
        EXPECT_EQ(qv::TextOf(cw()->CWShape), WordRectangle);
        EXPECT_EQ(qv::TextOf(cw()->CWBorderType), WordLineLight);
        EXPECT_EQ(qv::TextOf(cw()->CWProgressionH), WordInward);
        EXPECT_EQ(qv::TextOf(cw()->CWProgressionV), WordInward);
        EXPECT_EQ(cw()->CWBorder->text(), QStringLiteral("0"));
        EXPECT_EQ(cw()->CWBrush->text(), QStringLiteral("1"));
        EXPECT_EQ(cw()->CWGridWidth->text(), QStringLiteral("324"));
        EXPECT_EQ(cw()->CWGridHeight->text(), QStringLiteral("200"));
        EXPECT_EQ(cw()->CWLineCountH->text(), QStringLiteral("2"));
        EXPECT_EQ(cw()->CWLineCountV->text(), QStringLiteral("2"));
        EXPECT_EQ(cw()->CWTransparency->value(), 100);
        EXPECT_TRUE(cw()->CWGridTitle->toPlainText().isEmpty());
        EXPECT_TRUE(cw()->CWGridFooter->text().isEmpty());
        EXPECT_FALSE(cw()->CWSaveLast->isChecked());
        EXPECT_TRUE(cw()->isVisible());

        // Left alone.
        EXPECT_EQ(LanguageModule::LanguageSetting, language);
        EXPECT_EQ(CWHeight, mode);
        EXPECT_EQ(QSize(cw()->Width(), cw()->Height()), paletteSize);
        EXPECT_TRUE(cw()->CWIndicator->isChecked());
        EXPECT_TRUE(GridLockStatus);
        EXPECT_TRUE(Pentagram);
        EXPECT_EQ(PsState, 4);
        EXPECT_TRUE(DefaultSettings);
        EXPECT_EQ(DataWindow::Instance()->pos(), QPoint(210, 220));
        // No fault was recorded while resetting.
        EXPECT_TRUE(unhandled.empty());
    }
}

TEST_F(Reset, InAnotherLanguageWritesThatLanguagesWords)
{
    // After a switch to the synthetic language, the reset writes its words into the boxes and into
    // BorderType. AxisH and Aspect are numbers and come out the same in every language.
    InstallTestLanguages();
    Launch();
    PutLanguageInForce(QStringLiteral("Synthetic"));
    qv::SetText(cw()->CWBorderType, LanguageModule::WordDarkOnly);
    ResetAllSub();
    EXPECT_EQ(qv::TextOf(cw()->CWAxisH), SyntheticWord(QStringLiteral("Top")));
    EXPECT_EQ(qv::TextOf(cw()->CWBorderType), SyntheticWord(QStringLiteral("Line/Light")));
    EXPECT_EQ(BorderType, SyntheticWord(QStringLiteral("Line/Light")));
    EXPECT_EQ(AxisH, 0);
    EXPECT_EQ(Aspect, 0.0);
}

TEST_F(Reset, WithoutAnOverlayRaisesTheNilObjectFault)
{
    // With o null the reset throws the nil-object fault. o is put back so the rest of the run sees
    // the value it had.
    Launch();
    MyOverlay* overlay = o;
    o = nullptr;
    EXPECT_THROW(ResetAllSub(), qv::NilObjectException);
    o = overlay;
}
