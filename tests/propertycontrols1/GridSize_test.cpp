// The grid width and height fields, their arrows, wheel, keys and buttons, with the
// Control (centre) and Option (far edge) keys and a fixed aspect.
#include "PropsSupport.h"

#include "controlwindow/Controls.h"
#include "localisation/LanguageModule.h"

#include <QComboBox>
#include <QToolButton>
#include <cmath>

namespace {

class GridSize : public PropsTest {
protected:
    // A failed ASSERT here returns only from this helper, not from the calling test.
    void fixAspect()
    {
        qv::SetText(w->CWAspect, LanguageModule::Word11);
        ASSERT_EQ(ControlModule::Aspect, 1.0);
    }
    // Sizes agree everywhere: settings, fields, overlay and its pictures.
    void expectConsistent()
    {
        // The overlay is always the grid plus Border on each side. p and m must both match the
        // overlay's size.
        EXPECT_EQ(ControlModule::OverlayWidth, overlay().Width());
        EXPECT_EQ(ControlModule::OverlayHeight, overlay().Height());
        EXPECT_EQ(ControlModule::GridWidth, overlay().Width() - 2 * ControlModule::Border);
        EXPECT_EQ(ControlModule::GridHeight, overlay().Height() - 2 * ControlModule::Border);
        EXPECT_EQ(ControlModule::p->size(), QSize(overlay().Width(), overlay().Height()));
        EXPECT_EQ(ControlModule::m->size(), ControlModule::p->size());
        // The fields show the grid size through the "####" mask. A grid of 0 shows as an empty
        // field, and a negative grid shows its sign: a 1-pixel overlay with Border 10 gives 1 - 20
        // = -19.
        EXPECT_EQ(w->CWGridWidth->text(), qv::FormatMask(double(ControlModule::GridWidth), "####"));
        EXPECT_EQ(w->CWGridHeight->text(), qv::FormatMask(double(ControlModule::GridHeight), "####"));
    }
};

TEST_F(GridSize, ATypedSizeIsAppliedAtTheFarEdgeAndBothFieldsShowWhatWasApplied)
{
    struct Case {
        const char* typed;
        int border;
        int overlaySide; // the overlay's width (or height) afterwards
        const char* shown;
    };
    // How the cases resolve: "12.7" keeps its whole part, 12. An empty field or "abc" reads as 0.
    // With no border the overlay is held at one pixel, so the grid becomes 1. With Border 10 the
    // overlay is 20 and the grid 0, shown as "".
    const Case cases[] = {
        {"400", 0, 400, "400"},
        {"0324", 0, 324, "324"},     // leading zeros: applied, then shown plainly
        {"12.7", 0, 12, "12"},
        {"", 0, 1, "1"},             // no number: 0, and the overlay keeps one pixel
        {"abc", 0, 1, "1"},
        {"-50", 0, 1, "1"},
        {"", 10, 20, ""},            // with a band the grid is 0 and only the band shows
        {"-50", 10, 1, "-19"},       // narrower than its two bands
        {"250", 10, 270, "250"},
        {"99999", 0, int(MyOverlay::kMaxSide), "8192"},
    };
    for (bool width : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(width ? "width " : "height ") + c.typed + " border " + std::to_string(c.border));
            // Every case first resets the border and a 324 × 200 grid, so the cases do not depend
            // on each other.
            type(w->CWBorder, QString::number(c.border));
            type(w->CWGridWidth, QStringLiteral("324"));
            type(w->CWGridHeight, QStringLiteral("200"));
            const QRect before = overlayRect();
            QLineEdit* field = width ? w->CWGridWidth : w->CWGridHeight;
            type(field, QString::fromLatin1(c.typed));
            EXPECT_EQ(field->text(), QString::fromLatin1(c.shown));
            EXPECT_EQ(width ? overlay().Width() : overlay().Height(), c.overlaySide);
            // Only the typed side changes. The other side keeps the size it had before.
            EXPECT_EQ(width ? overlay().Height() : overlay().Width(), width ? before.height() : before.width());
            // Left and top stay put, so a size change moves only the right or bottom edge.
            EXPECT_EQ(overlay().Left(), before.left()); // the size changes at the right or bottom
            EXPECT_EQ(overlay().Top(), before.top());
            expectConsistent();
        }
    }
    // None of the 20 runs (two fields × ten cases) may let an error escape.
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(GridSize, WithAnAspectFixedTheHeightFollowsTheWidth)
{
    fixAspect();
    type(w->CWGridWidth, QStringLiteral("300"));
    EXPECT_EQ(w->CWGridHeight->text(), "300");

    // A typed height is undone at once.
    type(w->CWGridHeight, QStringLiteral("50"));
    // With the aspect fixed at 1:1, a typed height is overwritten at once with the height derived
    // from the width.
    EXPECT_EQ(w->CWGridHeight->text(), "300");
    EXPECT_EQ(ControlModule::GridHeight, 300);

    // The height arrows and button step the width, and the height follows it.
    w->CWGridHeightArrow->up();
    EXPECT_EQ(w->CWGridWidth->text(), "301");
    EXPECT_EQ(w->CWGridHeight->text(), "301");
    w->CWGridHeightBttn->click();
    EXPECT_EQ(w->CWGridWidth->text(), "300");
    EXPECT_EQ(w->CWGridHeight->text(), "300");

    // The height wheel and keys leave the size as it was, but still redraw.
    RedrawWatch wheel;
    // The height wheel and keys change nothing, yet the wheel still triggers a redraw.
    roll(w->CWGridHeight, false);
    EXPECT_EQ(w->CWGridHeight->text(), "300");
    EXPECT_TRUE(wheel.redrawn());
    key(w->CWGridHeight, Qt::Key_Up);
    EXPECT_EQ(w->CWGridHeight->text(), "300");
    expectConsistent();
}

TEST_F(GridSize, KeysStepTheirOwnFieldUpWithoutBoundAndDownUntilZero)
{
    for (QLineEdit* field : {w->CWGridWidth, w->CWGridHeight}) {
        SCOPED_TRACE(field->objectName().toStdString());
        type(field, QStringLiteral("100"));
        key(field, Qt::Key_Up);
        // A key press steps the size by one pixel: from 100, Up gives 101 and two Downs give 99.
        // Right leaves it alone.
        EXPECT_EQ(field->text(), "101");
        key(field, Qt::Key_Down);
        key(field, Qt::Key_Down);
        EXPECT_EQ(field->text(), "99");
        key(field, Qt::Key_Right);
        EXPECT_EQ(field->text(), "99");
        expectConsistent();
    }
    // At 0 (border 10, grid 0) the down key does nothing.
    type(w->CWBorder, QStringLiteral("10"));
    // With Border 10 an empty width means a grid of 0, which is the lower stop for the Down key.
    type(w->CWGridWidth, QString());
    ASSERT_EQ(ControlModule::GridWidth, 0);
    RedrawWatch atZero;
    key(w->CWGridWidth, Qt::Key_Down);
    EXPECT_EQ(w->CWGridWidth->text(), "");
    EXPECT_FALSE(atZero.redrawn());
    // Called directly with these characters, both key handlers return false.
    EXPECT_FALSE(w->CWGridWidth_KeyDown(QString(QChar(30))));
    EXPECT_FALSE(w->CWGridHeight_KeyDown(QString(QChar(31))));
}

TEST_F(GridSize, WheelStepsTheSizeOrWithShiftMovesTheGridOnePixel)
{
    struct Case {
        QWidget* over;
        QLineEdit* field;
        int shiftTowardUser; // overlay move of a Shift roll toward the user: left (-) or down (+)
        bool horizontal;
    };
    const Case cases[] = {
        {w->CWGridWidth, w->CWGridWidth, -1, true},
        {w->CWGridHeight, w->CWGridHeight, 1, false},
        {w->CWGridWidthBttn, w->CWGridWidth, -1, true},
        {w->CWGridHeightBttn, w->CWGridHeight, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.over->objectName().toStdString());
        type(c.field, QStringLiteral("150"));
        // A roll toward the user shrinks the field by one (150 to 149). Two rolls away then give
        // 151.
        roll(c.over, true);
        EXPECT_EQ(c.field->text(), "149");
        roll(c.over, false);
        roll(c.over, false);
        EXPECT_EQ(c.field->text(), "151");
        expectConsistent();

        // With Shift held, a roll moves the whole overlay by one pixel instead of resizing it.
        // Toward the user moves it left for the width controls and down for the height controls.
        // The roll away moves it back, and the field stays at 151.
        platform::SetModifiersForTest(Qt::ShiftModifier);
        const QRect before = overlayRect();
        RedrawWatch moved;
        roll(c.over, true);
        EXPECT_EQ(overlayRect(), before.translated(c.horizontal ? c.shiftTowardUser : 0,
                                                   c.horizontal ? 0 : c.shiftTowardUser));
        EXPECT_TRUE(moved.redrawn());
        roll(c.over, false);
        EXPECT_EQ(overlayRect(), before);
        EXPECT_EQ(c.field->text(), "151");
        // Modifiers are cleared so the next case starts without Shift.
        platform::SetModifiersForTest(Qt::NoModifier);
    }
    // The fields claim the wheel, the buttons leave it; a sideways scroll does nothing.
    RedrawWatch sideways;
    // The fields return true from their wheel handlers and the buttons return false. A sideways
    // delta changes nothing and does not redraw.
    EXPECT_TRUE(w->CWGridWidth_MouseWheel(0, 0, 2, 0));
    EXPECT_TRUE(w->CWGridHeight_MouseWheel(0, 0, 2, 0));
    EXPECT_FALSE(w->CWGridWidthBttn_MouseWheel(0, 0, 2, 0));
    EXPECT_FALSE(w->CWGridHeightBttn_MouseWheel(0, 0, 2, 0));
    EXPECT_FALSE(sideways.redrawn());
    // A vertical delta of 3 on the field and then on its button brings the width from 151 down to
    // 149 between the two calls.
    EXPECT_TRUE(w->CWGridWidth_MouseWheel(0, 0, 0, 3));
    EXPECT_FALSE(w->CWGridWidthBttn_MouseWheel(0, 0, 0, 3));
    EXPECT_EQ(w->CWGridWidth->text(), "149");
}

TEST_F(GridSize, ArrowsStepByOnePixelAndRecordTheCentre)
{
    type(w->CWGridWidth, QStringLiteral("300"));
    clickArrow(w->CWGridWidthArrow, true);
    EXPECT_EQ(w->CWGridWidth->text(), "301");
    // The arrow records the overlay's centre with integer halving. For example, left 400 and width
    // 301 give 400 + 150 = 550.
    EXPECT_EQ(ControlModule::GridCenterX, overlay().Left() + overlay().Width() / 2);
    EXPECT_EQ(ControlModule::GridCenterY, overlay().Top() + overlay().Height() / 2);
    clickArrow(w->CWGridHeightArrow, false);
    EXPECT_EQ(w->CWGridHeight->text(), "199");
    expectConsistent();

    // Down stops at 0 and writes nothing there; up has no bound.
    type(w->CWBorder, QStringLiteral("5"));
    // With Border 5, one Down from 1 reaches 0 and shows "". A second Down writes nothing and does
    // not redraw.
    type(w->CWGridWidth, QStringLiteral("1"));
    w->CWGridWidthArrow->down();
    EXPECT_EQ(w->CWGridWidth->text(), "");
    RedrawWatch atZero;
    w->CWGridWidthArrow->down();
    EXPECT_EQ(w->CWGridWidth->text(), "");
    EXPECT_FALSE(atZero.redrawn());
    type(w->CWGridHeight, QStringLiteral("99999"));
    // Beyond the largest overlay, the height is held at kMaxSide.
    w->CWGridHeightArrow->up(); // beyond the largest overlay: the field shows what applies
    EXPECT_EQ(overlay().Height(), int(MyOverlay::kMaxSide));
    expectConsistent();
}

TEST_F(GridSize, WithControlHeldTheGridGrowsAboutAFixedCentre)
{
    type(w->CWGridWidth, QStringLiteral("300"));
    w->CWGridWidthArrow->up(); // records the centre
    // The centre recorded by the plain Up at width 301. The Control-held steps that follow must
    // not change it.
    const Integer cx = ControlModule::GridCenterX, cy = ControlModule::GridCenterY;
    platform::SetModifiersForTest(Qt::ControlModifier);
    for (int k = 0; k < 6; ++k)
        w->CWGridWidthArrow->up();
    for (int k = 0; k < 4; ++k)
        w->CWGridHeightArrow->up();
    EXPECT_EQ(ControlModule::GridCenterX, cx);
    EXPECT_EQ(ControlModule::GridCenterY, cy);
    // Six more width steps take 301 to 307, and four height steps take 200 to 204. The top-left is
    // then recomputed about the fixed centre: with cx 550, 550 - 153.5 = 396.5, which truncates to
    // 396.
    EXPECT_EQ(overlay().Width(), 307);
    EXPECT_EQ(overlay().Height(), 204);
    EXPECT_EQ(overlay().Left(), int(std::trunc(double(cx) - 307 / 2.0)));
    EXPECT_EQ(overlay().Top(), int(std::trunc(double(cy) - 204 / 2.0)));
}

TEST_F(GridSize, WithOptionHeldTheFarEdgeStaysPut)
{
    struct Case {
        UpDownArrows* arrows;
        bool up;
        bool horizontal;
    };
    const Case cases[] = {{w->CWGridWidthArrow, true, true},
                          {w->CWGridWidthArrow, false, true},
                          {w->CWGridHeightArrow, true, false},
                          {w->CWGridHeightArrow, false, false}};
    platform::SetModifiersForTest(Qt::AltModifier);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.horizontal ? "width " : "height ") + (c.up ? "up" : "down"));
        const QRect before = overlayRect();
        if (c.up)
            c.arrows->up();
        else
            c.arrows->down();
        const QRect after = overlayRect();
        // With Alt held, the right and bottom edges stay put. The stepped side grows or shrinks by
        // one, so the left or top edge is the one that moves.
        EXPECT_EQ(after.right(), before.right());
        EXPECT_EQ(after.bottom(), before.bottom());
        EXPECT_EQ(c.horizontal ? after.width() : after.height(),
                  (c.horizontal ? before.width() : before.height()) + (c.up ? 1 : -1));
    }
    // At width 0 nothing is written, yet Option still moves the overlay one pixel right.
    platform::SetModifiersForTest(Qt::NoModifier);
    type(w->CWBorder, QStringLiteral("4"));
    // With Border 4, typing 0 makes the grid 0. Down then writes nothing, yet the overlay still
    // shifts one pixel right.
    type(w->CWGridWidth, QStringLiteral("0"));
    platform::SetModifiersForTest(Qt::AltModifier);
    const QRect before = overlayRect();
    w->CWGridWidthArrow->down();
    EXPECT_EQ(overlayRect(), before.translated(1, 0));
}

TEST_F(GridSize, ButtonsOnlyEverShrinkByOnePixel)
{
    type(w->CWGridWidth, QStringLiteral("2"));
    // A button click only ever shrinks its side by one: the width goes from 2 to 1 and the height
    // from 200 to 199.
    w->CWGridWidthBttn->click();
    EXPECT_EQ(w->CWGridWidth->text(), "1");
    w->CWGridHeightBttn->click();
    EXPECT_EQ(w->CWGridHeight->text(), "199");
    const Integer centreX = ControlModule::GridCenterX;
    // With Alt and Shift together, the height button keeps the top-left and drops one pixel from
    // the bottom. The recorded horizontal centre stays unchanged.
    platform::SetModifiersForTest(Qt::AltModifier | Qt::ShiftModifier);
    const QRect before = overlayRect();
    w->CWGridHeightBttn->click();
    EXPECT_EQ(overlayRect(), QRect(before.topLeft(), QSize(before.width(), before.height() - 1)));
    EXPECT_EQ(ControlModule::GridCenterX, centreX);
    // At 0 nothing happens.
    platform::SetModifiersForTest(Qt::NoModifier);
    type(w->CWBorder, QStringLiteral("3"));
    // With Border 3, typing 0 leaves a grid of 0. The button then neither writes nor redraws.
    type(w->CWGridWidth, QStringLiteral("0"));
    RedrawWatch atZero;
    ASSERT_EQ(w->CWGridWidth->text(), ""); // a zero grid shows as nothing
    w->CWGridWidthBttn->click();
    EXPECT_EQ(w->CWGridWidth->text(), "");
    EXPECT_FALSE(atZero.redrawn());
}

} // namespace
