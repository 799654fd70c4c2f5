// The line colour (swatch, picker, cycling button and its wheel) and the overlay's
// transparency (slider, cycling button and its wheel).
#include "PropsSupport.h"

#include <QSlider>
#include <QToolButton>

namespace {

constexpr QRgb kRed = 0xFFFF0000u, kAmber = 0xFFFFCC00u, kGreen = 0xFF00FF00u, kCyan = 0xFF00FFFFu,
               kBlue = 0xFF0000FFu, kMagenta = 0xFFFF00FFu, kWhite = 0xFFFFFFFFu, kGrey = 0xFF888888u,
               kBlack = 0xFF000000u;

// The colour picker answers from the test: a colour, or nothing for a cancel.
class PickerAnswers : public platform::Dialogs {
public:
    std::optional<QRgb> answer;
    int asked = 0;
    QString prompt;
    QRgb initial = 0;
    std::optional<QRgb> PickColor(QWidget*, const QString& p, QRgb start) override
    {
        ++asked;
        prompt = p;
        initial = start;
        return answer;
    }
};

class Colour : public PropsTest {
protected:
    void SetUp() override
    {
        PropsTest::SetUp();
        platform::SetDialogsForTest(&picker);
        // The picture starts in the program's own colour.
        ControlModule::GridColor = kAmber;
        overlay().RedrawGrid();
    }
    void TearDown() override
    {
        platform::SetDialogsForTest(nullptr);
        PropsTest::TearDown();
    }
    // The colour of the grid's left frame line on the picture.
    static QRgb drawnColour() { return PictureColor(int(ControlModule::GridXYOrigin), 100); }
    QImage swatch() { return w->CWColor->grab().toImage(); }
    int transparency() { return w->CWTransparency->value(); }

    PickerAnswers picker;
};

TEST_F(Colour, TheButtonCyclesThePresetsAndTheUsersOwnColour)
{
    QList<QRgb> seen;
    for (int k = 0; k < 10; ++k) {
        w->CWColorBttn->click();
        seen << ControlModule::GridColor;
        EXPECT_EQ(drawnColour(), ControlModule::GridColor);
    }
    const QList<QRgb> expected = {kGreen, kCyan, kBlue, kMagenta, kWhite, kGrey, kBlack, kRed, kAmber, kGreen};
    EXPECT_EQ(seen, expected);

    // A colour that is neither a preset nor the user's own gives amber.
    ControlModule::GridColor = qRgb(1, 2, 3);
    w->CWColorBttn->click();
    EXPECT_EQ(ControlModule::GridColor, kAmber);

    // With the user's own colour black the cycle stops at black.
    ControlModule::GridColorHold = kBlack;
    ControlModule::GridColor = kBlack;
    w->CWColorBttn->click();
    EXPECT_EQ(ControlModule::GridColor, kBlack);
}

TEST_F(Colour, ThePickerAlwaysOpensAtAmberAndAChosenColourBecomesTheUsersOwn)
{
    ControlModule::GridColor = kBlue;
    picker.answer = qRgb(10, 120, 200);
    EXPECT_FALSE(w->CWColor_MouseDown(5, 5));
    EXPECT_EQ(picker.asked, 1);
    EXPECT_EQ(picker.prompt, "Select a Text Color");
    EXPECT_EQ(picker.initial, kAmber);
    EXPECT_EQ(ControlModule::GridColor, qRgb(10, 120, 200));
    EXPECT_EQ(ControlModule::GridColorHold, qRgb(10, 120, 200));
    EXPECT_EQ(drawnColour(), qRgb(10, 120, 200));
    EXPECT_EQ(swatch().pixel(20, 12), qRgb(10, 120, 200));

    // The cycle passes through it after black, then goes on with red.
    ControlModule::GridColor = kBlack;
    w->CWColorBttn->click();
    EXPECT_EQ(ControlModule::GridColor, qRgb(10, 120, 200));
    w->CWColorBttn->click();
    EXPECT_EQ(ControlModule::GridColor, kRed);

    // Cancelling changes nothing, not even the user's own colour.
    picker.answer.reset();
    RedrawWatch watch;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4), QPointF(4, 4), QPointF(4, 4), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w->CWColor, &press);
    EXPECT_EQ(picker.asked, 2);
    EXPECT_EQ(picker.initial, kAmber);
    EXPECT_EQ(ControlModule::GridColor, kRed);
    EXPECT_EQ(ControlModule::GridColorHold, qRgb(10, 120, 200));
    EXPECT_FALSE(watch.redrawn());
}

TEST_F(Colour, TheSwatchIsTheLineColourInAOnePixelFrame)
{
    ControlModule::GridColor = kMagenta;
    const QImage image = swatch();
    ASSERT_EQ(image.size(), QSize(53, 24));
    for (const QPoint& frame : {QPoint(0, 0), QPoint(52, 23), QPoint(26, 0), QPoint(0, 12), QPoint(52, 12)})
        EXPECT_EQ(image.pixel(frame), qRgb(127, 157, 185)) << frame.x() << "," << frame.y();
    for (const QPoint& inside : {QPoint(1, 1), QPoint(51, 22), QPoint(26, 12)})
        EXPECT_EQ(image.pixel(inside), kMagenta) << inside.x() << "," << inside.y();
}

TEST_F(Colour, TheWheelWalksTheNinePresetsByItsOwnPosition)
{
    roll(w->CWColorBttn, false); // away from the user: one back, from the start to black
    EXPECT_EQ(ControlModule::GridColorNow, 9);
    EXPECT_EQ(ControlModule::GridColor, kBlack);
    EXPECT_EQ(drawnColour(), kBlack);
    roll(w->CWColorBttn, true); // toward the user: wraps from 9 to red
    EXPECT_EQ(ControlModule::GridColorNow, 1);
    EXPECT_EQ(ControlModule::GridColor, kRed);
    roll(w->CWColorBttn, true);
    EXPECT_EQ(ControlModule::GridColor, kAmber);
    roll(w->CWColorBttn, false);
    roll(w->CWColorBttn, false);
    EXPECT_EQ(ControlModule::GridColor, kBlack);

    // It does not start from the colour on show, and it claims the wheel.
    ControlModule::GridColorNow = 0;
    ControlModule::GridColor = kCyan;
    EXPECT_TRUE(w->CWColorBttn_MouseWheel(0, 0, 0, 1));
    EXPECT_EQ(ControlModule::GridColor, kRed);
    RedrawWatch sideways;
    EXPECT_TRUE(w->CWColorBttn_MouseWheel(0, 0, 1, 0));
    EXPECT_EQ(ControlModule::GridColor, kRed);
    EXPECT_FALSE(sideways.redrawn());
}

TEST_F(Colour, TheSliderSetsTheOverlaysOpacity)
{
    for (int value : {40, 0, 100, 73}) {
        RedrawWatch watch;
        qv::SetValue(w->CWTransparency, value);
        EXPECT_DOUBLE_EQ(overlay().Alpha(), value / 100.0);
        EXPECT_TRUE(watch.redrawn());
    }
    // The slider keeps its range: a value beyond it is held at the end.
    qv::SetValue(w->CWTransparency, 250);
    EXPECT_EQ(transparency(), 100);
    EXPECT_DOUBLE_EQ(overlay().Alpha(), 1.0);
    qv::SetValue(w->CWTransparency, -20);
    EXPECT_EQ(transparency(), 0);
    EXPECT_DOUBLE_EQ(overlay().Alpha(), 0.0);

    // Dragging applies the value as it stands.
    w->CWTransparency->blockSignals(true);
    w->CWTransparency->setValue(55);
    w->CWTransparency->blockSignals(false);
    w->CWTransparency_MouseDrag(10, 3);
    EXPECT_DOUBLE_EQ(overlay().Alpha(), 0.55);
}

TEST_F(Colour, TheTransparencyButtonStepsThroughPresetValues)
{
    QList<int> seen;
    for (int k = 0; k < 6; ++k) {
        w->CWTransparencyBttn->click();
        seen << transparency();
        EXPECT_DOUBLE_EQ(overlay().Alpha(), transparency() / 100.0);
    }
    EXPECT_EQ(seen, QList<int>({67, 33, 16, 8, 0, 100}));
    qv::SetValue(w->CWTransparency, 50);
    w->CWTransparencyBttn->click();
    EXPECT_EQ(transparency(), 100);
}

TEST_F(Colour, TheTransparencyWheelStepsByFiveAndWrapsAtBothEnds)
{
    auto walk = [&](int from, bool towardUser) {
        qv::SetValue(w->CWTransparency, from);
        QList<int> seen;
        for (int k = 0; k < 4; ++k) {
            roll(w->CWTransparencyBttn, towardUser);
            seen << transparency();
            EXPECT_DOUBLE_EQ(overlay().Alpha(), transparency() / 100.0);
        }
        return seen;
    };
    // A roll toward the user makes the overlay more opaque.
    EXPECT_EQ(walk(90, true), QList<int>({95, 100, 0, 5}));
    EXPECT_EQ(walk(10, false), QList<int>({5, 0, 100, 95}));
    EXPECT_EQ(walk(97, true).first(), 100);
    EXPECT_EQ(walk(3, false).first(), 0);

    qv::SetValue(w->CWTransparency, 40);
    EXPECT_FALSE(w->CWTransparencyBttn_MouseWheel(0, 0, 0, 2));
    EXPECT_EQ(transparency(), 45);
    EXPECT_FALSE(w->CWTransparencyBttn_MouseWheel(0, 0, 3, 0));
    EXPECT_EQ(transparency(), 45);
}

} // namespace
