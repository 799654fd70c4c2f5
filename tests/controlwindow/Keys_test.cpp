// Keyboard control of the grid from the control window, with the modifier keys set
// through the seam.
#include "support/Fixture.h"

#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "overlay/MyOverlay.h"
#include "platform/Seams.h"
#include "util/Notify.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// The cursor keys as the key-text conversion delivers them: codes 28 to 31 stand for left, right,
// up and down.
const QString kLeft(QChar(28)), kRight(QChar(29)), kUp(QChar(30)), kDown(QChar(31));

class Keys : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Launch();
        // Existing must give the window that Launch opened; the assert in SetUp stops the test
        // when it is missing.
        w = ControlWindow::Existing();
        ASSERT_NE(w, nullptr);
    }
    MyOverlay& overlay() { return *ControlModule::o; }
    ControlWindow* w = nullptr;
};

TEST_F(Keys, CursorKeysWithModifiersMoveOrResizeByOnePixel)
{
    struct Case {
        const char* what;
        Qt::KeyboardModifiers modifiers;
        QString key;
        int dLeft, dTop, dWidth, dHeight;
    };
    // Shift moves and Alt resizes, and Shift wins when both are held. Control alone, or any key
    // other than the four cursor codes, changes nothing.
    const Case cases[] = {
        {"shift left", Qt::ShiftModifier, kLeft, -1, 0, 0, 0},
        {"shift right", Qt::ShiftModifier, kRight, 1, 0, 0, 0},
        {"shift up", Qt::ShiftModifier, kUp, 0, -1, 0, 0},
        {"shift down", Qt::ShiftModifier, kDown, 0, 1, 0, 0},
        {"alt left", Qt::AltModifier, kLeft, 0, 0, -1, 0},
        {"alt right", Qt::AltModifier, kRight, 0, 0, 1, 0},
        {"alt up", Qt::AltModifier, kUp, 0, 0, 0, -1},
        {"alt down", Qt::AltModifier, kDown, 0, 0, 0, 1},
        {"shift wins over alt", Qt::ShiftModifier | Qt::AltModifier, kRight, 1, 0, 0, 0},
        {"no modifier", Qt::NoModifier, kLeft, 0, 0, 0, 0},
        {"control alone", Qt::ControlModifier, kUp, 0, 0, 0, 0},
        {"other key with alt", Qt::AltModifier, QStringLiteral("a"), 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases run one after another on the same overlay, so each reads its own starting
        // values and checks only its delta.
        const int left = overlay().Left(), top = overlay().Top();
        const int width = overlay().Width(), height = overlay().Height();
        const Integer gridW = ControlModule::GridWidth, gridH = ControlModule::GridHeight;
        // Modifiers are read from the seam rather than the real keyboard, so each case sets its
        // own.
        platform::SetModifiersForTest(c.modifiers);
        EXPECT_FALSE(w->Event_KeyDown(c.key)); // the key is never claimed
        EXPECT_EQ(overlay().Left(), left + c.dLeft);
        EXPECT_EQ(overlay().Top(), top + c.dTop);
        EXPECT_EQ(overlay().Width(), width + c.dWidth);
        EXPECT_EQ(overlay().Height(), height + c.dHeight);
        // The module's overlay size follows the overlay, and the grid size moves by the same delta
        // as the overlay.
        EXPECT_EQ(ControlModule::OverlayWidth, overlay().Width());
        EXPECT_EQ(ControlModule::OverlayHeight, overlay().Height());
        EXPECT_EQ(ControlModule::GridWidth, gridW + c.dWidth);
        EXPECT_EQ(ControlModule::GridHeight, gridH + c.dHeight);
        // The size fields show the grid, and a resize re-created the pictures at its size.
        EXPECT_EQ(w->CWGridWidth->text(), QString::number(ControlModule::GridWidth));
        EXPECT_EQ(w->CWGridHeight->text(), QString::number(ControlModule::GridHeight));
        if (c.dWidth != 0 || c.dHeight != 0) {
            // Only a resize is checked against the picture size, which must then equal the
            // overlay's new size.
            EXPECT_EQ(ControlModule::p->size(), QSize(overlay().Width(), overlay().Height()));
        }
    }
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(Keys, EveryKeyRecordsTheCentreFromBeforeTheStep)
{
    platform::SetModifiersForTest(Qt::ShiftModifier);
    const int left = overlay().Left(), top = overlay().Top();
    w->Event_KeyDown(kRight);
    // The centre comes from the place before the move. With left 100 and width 324 it is 262, even
    // though the overlay now starts at 101.
    EXPECT_EQ(ControlModule::GridCenterX, left + overlay().Width() / 2);
    EXPECT_EQ(ControlModule::GridCenterY, top + overlay().Height() / 2);
}

TEST_F(Keys, ResizeKeepsTheBorderBandOutOfTheGridFields)
{
    qv::SetText(w->CWBorder, QStringLiteral("20"));
    // A border of 20 is added on each side, making the overlay 364 wide. One Alt step makes it
    // 365, and the field shows 365 less 40, which is 325.
    ASSERT_EQ(overlay().Width(), 324 + 40);
    platform::SetModifiersForTest(Qt::AltModifier);
    w->Event_KeyDown(kRight);
    EXPECT_EQ(overlay().Width(), 365);
    EXPECT_EQ(w->CWGridWidth->text(), "325");
    EXPECT_EQ(ControlModule::GridWidth, 325);
}

TEST_F(Keys, LineCountFieldsAreRewrittenInTheirMaskForm)
{
    // A count typed with a leading zero is shown and stored as its number after any key.
    w->CWLineCountH->setText(QStringLiteral("07"));
    platform::SetModifiersForTest(Qt::NoModifier);
    // An unmodified letter moves nothing but still rewrites the count fields.
    w->Event_KeyDown(QStringLiteral("x"));
    EXPECT_EQ(w->CWLineCountH->text(), "7");
    EXPECT_EQ(ControlModule::LineCountH, 7);
    EXPECT_EQ(w->CWLineCountV->text(), "2");
}

TEST_F(Keys, ShrinkingStopsAtOnePixelAndTheGridSizeStaysTrue)
{
    platform::SetModifiersForTest(Qt::AltModifier);
    // This takes more steps than the overlay's width has pixels, and the width stops at 1 instead
    // of reaching zero.
    for (int k = 0; k < 330; ++k)
        w->Event_KeyDown(kLeft);
    EXPECT_EQ(overlay().Width(), 1);
    EXPECT_EQ(ControlModule::OverlayWidth, 1);
    EXPECT_EQ(ControlModule::GridWidth, 1);
    EXPECT_EQ(w->CWGridWidth->text(), "1");
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(Keys, KeysReachTheWindowUnlessATextControlHasThem)
{
    platform::SetModifiersForTest(Qt::ShiftModifier);
    QApplication::setActiveWindow(w);
    // The Keys page has the keyboard: a key that reaches the window moves the grid.
    w->TabPanel->setCurrentIndex(2);
    w->TabPanel->page(2)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w->TabPanel->page(2));
    const int left = overlay().Left();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::ShiftModifier);
    QCoreApplication::sendEvent(w->TabPanel->page(2), &press);
    EXPECT_EQ(overlay().Left(), left - 1);

    // A field has the keyboard: the up key that the field leaves alone still never
    // drives the grid.
    w->TabPanel->setCurrentIndex(0);
    w->CWGridWidth->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w->CWGridWidth);
    const int top = overlay().Top();
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::ShiftModifier);
    // The field has the focus and takes the key itself, so the grid's top must stay put.
    QCoreApplication::sendEvent(w->CWGridWidth, &up);
    EXPECT_EQ(overlay().Top(), top);
}

TEST_F(Keys, ReleasingAKeyChangesNothing)
{
    platform::SetModifiersForTest(Qt::ShiftModifier);
    const QRect before(overlay().Left(), overlay().Top(), overlay().Width(), overlay().Height());
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::ShiftModifier);
    // Both a raw release event and a direct call of the key-up handler are tried.
    QCoreApplication::sendEvent(w, &release);
    w->Event_KeyUp(kLeft);
    EXPECT_EQ(QRect(overlay().Left(), overlay().Top(), overlay().Width(), overlay().Height()), before);
}

} // namespace
