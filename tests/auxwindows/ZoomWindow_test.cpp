// The zoom window: its layout, and the grid and border band scaled about the overlay's
// top-left corner.
#include "Helpers.h"

#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "util/Numbers.h"
#include "windows/ZoomWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Every test starts launched with boxes settled and a free aspect (0), so the height scales on its
// own rather than following the width.
class ZoomTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Launch();
        aux::SettleBoxes();
        ASSERT_EQ(ControlModule::Aspect, 0.0);
    }

    // A grid of w x h with a border band of b, the overlay's corner at (100, 100).
    static void Grid(int w, int h, int b)
    {
        // Sets the sizes through the palette's boxes, the same way a user would.
        ControlWindow* cw = ControlWindow::Instance();
        qv::SetText(cw->CWBorder, QString::number(b));
        qv::SetText(cw->CWGridWidth, QString::number(w));
        qv::SetText(cw->CWGridHeight, QString::number(h));
        // The move comes after the sizes, so the overlay's corner is at (100, 100) for the corner
        // checks.
        Overlay().Move(100, 100);
        // The ASSERTs confirm the boxes took the numbers before any zoom runs.
        ASSERT_EQ(ControlModule::GridWidth, w);
        ASSERT_EQ(ControlModule::GridHeight, h);
        ASSERT_EQ(ControlModule::Border, b);
    }

    // Types the percentage and clicks Enter, which zooms without closing the window.
    static void Enter(const QString& percent)
    {
        ZoomWindow* z = ZoomWindow::Instance();
        z->ZoomFactorPercent->setText(percent);
        z->EnterButton->click();
    }

    // A snapshot of grid, border and overlay sizes together with the overlay corner.
    struct Shape {
        Integer gw, gh, border, ow, oh, left, top;
    };
    static Shape Now()
    {
        using namespace ControlModule;
        MyOverlay& o = Overlay();
        return {GridWidth, GridHeight, Border, OverlayWidth, OverlayHeight, o.Left(), o.Top()};
    }
};

// Checks that the overlay equals the grid plus twice the border on each axis, that the corner is
// unmoved, and that the palette boxes show the new numbers.
void expectShape(const char* what, Integer gw, Integer gh, Integer b)
{
    using namespace ControlModule;
    SCOPED_TRACE(what);
    MyOverlay& o = Overlay();
    EXPECT_EQ(GridWidth, gw);
    EXPECT_EQ(GridHeight, gh);
    EXPECT_EQ(Border, b);
    EXPECT_EQ(OverlayWidth, gw + 2 * b);
    EXPECT_EQ(OverlayHeight, gh + 2 * b);
    EXPECT_EQ(o.Width(), gw + 2 * b);
    EXPECT_EQ(o.Height(), gh + 2 * b);
    EXPECT_EQ(o.Left(), 100); // the corner stays
    EXPECT_EQ(o.Top(), 100);
    // The border box is compared only by its leading number.
    EXPECT_EQ(qv::LeadingNumber(ControlWindow::Instance()->CWBorder->text()), double(b));
    EXPECT_EQ(ControlWindow::Instance()->CWGridWidth->text(), QString::number(gw));
    EXPECT_EQ(ControlWindow::Instance()->CWGridHeight->text(), QString::number(gh));
    EXPECT_TRUE(o.Visible());
}

} // namespace

TEST_F(ZoomTest, LayoutNamesTextsAndPlaces)
{
    ZoomWindow* z = ZoomWindow::Instance();
    EXPECT_TRUE(z->isVisible()); // shown as soon as it is made
    EXPECT_EQ(z->windowTitle(), QStringLiteral("Zoom Factor"));
    EXPECT_EQ(z->size(), QSize(229, 65));
    EXPECT_EQ(z->minimumSize(), z->maximumSize());
    EXPECT_FALSE(z->windowFlags() & Qt::WindowMaximizeButtonHint);
    struct Row {
        const char* name;
        QRect at;
        const char* text;
    } rows[] = {
        {"ZoomFactorText", {9, 8, 132, 23}, "Enter the Zoom Factor %"},
        {"ZoomFactorPercent", {139, 10, 79, 19}, ""},
        {"EnterButton", {139, 35, 79, 22}, "Enter"},
        {"ZoomCloseButton", {55, 35, 79, 22}, "Close"},
    };
    for (const Row& r : rows) {
        auto* w = z->findChild<QWidget*>(QString::fromLatin1(r.name));
        ASSERT_NE(w, nullptr) << r.name;
        EXPECT_EQ(w->geometry(), r.at) << r.name;
        EXPECT_EQ(w->font().pixelSize(), 11) << r.name;
        QString shown;
        if (auto* l = qobject_cast<QLabel*>(w))
            shown = l->text();
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            shown = e->text();
        else if (auto* b = qobject_cast<QPushButton*>(w))
            shown = b->text();
        EXPECT_EQ(shown, QString::fromLatin1(r.text)) << r.name;
    }
    EXPECT_EQ(z->ZoomFactorText->toolTip(),
              QStringLiteral("Zoom the grid to a new size based on the percentage entered.  This is useful for "
                             "synchronizing the grid to an underlying program in which you have changed the zoom "
                             "or view factor of an image."));
    EXPECT_TRUE(z->ZoomFactorPercent->alignment() & Qt::AlignRight);
    EXPECT_FALSE(z->EnterButton->isDefault());
    EXPECT_FALSE(z->ZoomCloseButton->isDefault());
    // Focus runs in creation order: label, field, Enter, Close.
    EXPECT_EQ(aux::NextTabStop(z->ZoomFactorPercent), z->EnterButton);
    EXPECT_EQ(aux::NextTabStop(z->EnterButton), z->ZoomCloseButton);
}

TEST_F(ZoomTest, PercentagesScaleGridAndBorderAboutTheCorner)
{
    // Sizes are multiplied and rounded to the nearest whole number. For 133, 324 x 1.33 = 430.92
    // becomes 431, and 10 x 1.33 = 13.3 becomes 13. An empty or unreadable entry counts as 0
    // percent, which gives a 1 x 1 grid with no border.
    struct Case {
        const char* entry;
        int gw, gh, b;          // before
        Integer egw, egh, eb;   // after
    } cases[] = {
        {"200", 324, 200, 12, 648, 400, 24},
        {"50", 648, 400, 24, 324, 200, 12},
        {"150", 324, 200, 10, 486, 300, 15},
        {"133", 324, 200, 10, 431, 266, 13},  // 430.92, 266, 13.3
        {"100", 324, 200, 12, 324, 200, 12},
        {"150 percent", 200, 100, 8, 300, 150, 12}, // text after the number is ignored
        {"75", 200, 100, 8, 150, 75, 6},
        {"10", 324, 200, 0, 32, 20, 0},           // no border stays no border
        {"", 324, 200, 12, 1, 1, 0},              // nothing typed: 0 percent, the grid at its least
        {"abc", 324, 200, 12, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Grid(c.gw, c.gh, c.b);
        Enter(QString::fromLatin1(c.entry));
        expectShape(c.entry, c.egw, c.egh, c.eb);
        // The zoom leaves the field holding what was typed.
        EXPECT_EQ(ZoomWindow::Instance()->ZoomFactorPercent->text(), QString::fromLatin1(c.entry));
    }
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(ZoomTest, TwoHundredThenFiftyComesBackAndTheButtonRepeats)
{
    Grid(324, 200, 12);
    // 648 / 2 = 324 and 24 / 2 = 12 give the exact start back, so zooming in and out again loses
    // nothing at these sizes.
    Enter(QStringLiteral("200"));
    expectShape("200", 648, 400, 24);
    Enter(QStringLiteral("50"));
    expectShape("50", 324, 200, 12);

    // The button keeps the window and its text: pressing twice zooms twice.
    Enter(QStringLiteral("200"));
    // The second click zooms the already doubled grid, so 648 becomes 1296.
    ZoomWindow::Instance()->EnterButton->click();
    expectShape("200 twice", 1296, 800, 48);
    EXPECT_TRUE(ZoomWindow::Exists());
    EXPECT_TRUE(ZoomWindow::Existing()->isVisible());
}

TEST_F(ZoomTest, BadEntriesLeaveTheGridOrStopAtItsLimit)
{
    // A negative percentage names no size; the grid stays as it is.
    for (const char* entry : {"-50", "-0.5", "1e999"}) {
        SCOPED_TRACE(entry);
        Grid(324, 200, 12);
        // Each of these entries leaves the grid, border and corner as they were.
        Enter(QString::fromLatin1(entry));
        expectShape(entry, 324, 200, 12);
    }
    // A huge percentage ends at the overlay's largest size, never beyond.
    Grid(324, 200, 12);
    // The overlay stops at kMaxSide on each side, the border at half of that, and the grid stays
    // at least 1 on each side.
    Enter(QStringLiteral("1e12"));
    const Integer limit = MyOverlay::kMaxSide;
    EXPECT_LE(ControlModule::OverlayWidth, limit);
    EXPECT_LE(ControlModule::OverlayHeight, limit);
    EXPECT_LE(ControlModule::Border, limit / 2);
    EXPECT_EQ(Overlay().Width(), ControlModule::OverlayWidth);
    EXPECT_GE(ControlModule::GridWidth, 1);
    EXPECT_GE(ControlModule::GridHeight, 1);
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(ZoomTest, ReturnAndEnterZoomAndCloseOtherKeysOnlyEdit)
{
    // For each key, typing only edits the field; the key itself then zooms and closes the window.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(int(key));
        Grid(324, 200, 12);
        ControlWindow::Instance()->clearFocus();
        ZoomWindow* z = ZoomWindow::Instance();
        QTest::keyClicks(z->ZoomFactorPercent, QStringLiteral("2x0")); // letters are not filtered
        EXPECT_EQ(z->ZoomFactorPercent->text(), QStringLiteral("2x0"));
        expectShape("typing", 324, 200, 12); // digits and letters only edit
        z->ZoomFactorPercent->setText(QStringLiteral("200"));
        // Return and Enter run the zoom and close the window, unlike the Enter button, which keeps
        // the window open.
        QTest::keyClick(z->ZoomFactorPercent, key);
        expectShape("after the key", 648, 400, 24);
        // DeleteClosed disposes of the closed window, so the next loop pass and the checks below
        // start from a new one.
        aux::DeleteClosed();
        EXPECT_FALSE(ZoomWindow::Exists()); // closed
    }
    // The handler itself never takes a key.
    EXPECT_FALSE(ZoomWindow::Instance()->ZoomFactorPercent_KeyDown(QStringLiteral("5")));
    // A new window starts empty.
    EXPECT_TRUE(ZoomWindow::Instance()->ZoomFactorPercent->text().isEmpty());
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(ZoomTest, CloseButtonClosesWithoutZooming)
{
    Grid(324, 200, 12);
    ZoomWindow* z = ZoomWindow::Instance();
    z->ZoomFactorPercent->setText(QStringLiteral("300"));
    // Closing drops the typed 300 without zooming, and the next window starts empty.
    z->ZoomCloseButton->click();
    aux::DeleteClosed();
    EXPECT_FALSE(ZoomWindow::Exists());
    expectShape("closed", 324, 200, 12);
    EXPECT_TRUE(ZoomWindow::Instance()->ZoomFactorPercent->text().isEmpty());
}

TEST_F(ZoomTest, WithAFixedAspectTheHeightFollowsTheWidth)
{
    Grid(324, 200, 12);
    // The 1:1 aspect word sets Aspect to 1, so the grid height is made to follow the width.
    qv::SetText(ControlWindow::Instance()->CWAspect, LanguageModule::Word11);
    ASSERT_EQ(ControlModule::Aspect, 1.0);
    // Moved again so the corner check starts from (100, 100) after the aspect change.
    Overlay().Move(100, 100);
    const Integer w = ControlModule::GridWidth;
    Enter(QStringLiteral("200"));
    // Only the width is scaled. The height follows it at 1:1, and the border still doubles from 12
    // to 24.
    EXPECT_EQ(ControlModule::GridWidth, 2 * w);
    EXPECT_EQ(ControlModule::GridHeight, 2 * w);
    EXPECT_EQ(ControlModule::Border, 24);
    EXPECT_EQ(Overlay().Left(), 100);
    EXPECT_EQ(Overlay().Top(), 100);
}
