// The pixel labels beside the grid lines, drawn while the data window is shown.
#include "support/Fixture.h"

#include "Support.h"
#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/Graphics.h"
#include "overlay/MyOverlay.h"
#include "util/Notify.h"
#include "windows/DataWindow.h"

#include <cmath>
#include <vector>

namespace {

using namespace labels;

class Labels : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Launch();
        lines::SettleBoxes();
        MyOverlay::GeneratorProbe = [](const char*) {}; // no pattern lines: a clean grid
        qv::SetText(ControlWindow::Instance()->CWBorderType, LanguageModule::WordNoBorder);
        ControlModule::DataWindowOpenSub();
        ASSERT_EQ(ControlModule::GridXYOrigin, 28);
        ASSERT_TRUE(ControlModule::VisibleStatusDW);
        ControlModule::Ratio = 1.0;
    }

    // A freshly drawn grid without lines or labels. The generator leaves its stroke
    // colours on the surfaces; a distinct colour on the picture shows that the label is
    // written there too.
    static void clean()
    {
        const Integer origin = ControlModule::GridXYOrigin;
        Overlay().RedrawGrid();
        ControlModule::GridXYOrigin = origin;
        ControlModule::pg->ForeColor = qRgb(0, 0, 255);
        ControlModule::mg->ForeColor = qRgb(0, 0, 0);
    }

    // Runs one label call and returns the mask pixels it turned opaque.
    Pixels labelH(Integer y2, const QString& previous)
    {
        clean();
        ControlModule::y2 = y2;
        ControlModule::GridPointY = previous;
        return drawn([] { Overlay().DrawGridPointsH(); });
    }
    Pixels labelV(Integer x2, const QString& previous)
    {
        clean();
        ControlModule::x2 = x2;
        ControlModule::GridPointX = previous;
        return drawn([] { Overlay().DrawGridPointsV(); });
    }

    Pixels drawn(const std::function<void()>& call)
    {
        before = ControlModule::m->copy();
        call();
        Pixels changed;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                if (ControlModule::m->pixel(x, y) != before.pixel(x, y)) {
                    changed.insert({x, y});
                    EXPECT_EQ(PictureColor(x, y), 0xFF0000FFu) << x << "," << y;
                }
        EXPECT_EQ(ControlModule::pg->TextSize, 9);
        EXPECT_EQ(ControlModule::mg->TextSize, 9);
        return changed;
    }

    // Of the ink, what was not opaque already before the last call.
    Pixels fresh(const Pixels& ink) const
    {
        Pixels out;
        for (const auto& at : ink)
            if (qGray(before.pixel(at.first, at.second)) != 0)
                out.insert(at);
        return out;
    }

    QImage before;
};

} // namespace

TEST_F(Labels, HorizontalLabelStandsLeftOfTheGridBesideItsLine)
{
    const Pixels ink = InkOf({HLabel("124", 151)});
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_EQ(labelH(151, QString()), ink);
    EXPECT_EQ(ControlModule::GridPointY, QStringLiteral("124"));
    EXPECT_EQ(ControlModule::LastGridPointY, 0);
    EXPECT_EQ(ControlModule::GridPointWidth, Integer(WidthAt9("124")));
}

TEST_F(Labels, HorizontalSpacingNeedsMoreThanTheTextHeightLessFour)
{
    Graphics at9(std::make_shared<QImage>(8, 8, QImage::Format_RGB32));
    at9.TextSize = 9;
    const double h = at9.TextHeight();
    const Integer tooClose = Integer(std::floor(h - 4.0)); // not more than h - 4
    const Integer farEnough = Integer(std::floor(h - 4.0)) + 1;
    const Integer first = 100; // distance of the line before, row 127
    struct Case {
        Integer gap;
        bool labelled;
    } cases[] = {{tooClose, false}, {farEnough, true}, {-tooClose, false}, {-farEnough, true}, {0, false}};
    for (const Case& c : cases) {
        const Integer d = first + c.gap;
        const Integer y2 = d + 28 - 1;
        const Pixels expected = c.labelled ? InkOf({HLabel(QString::number(d), y2)}) : Pixels();
        EXPECT_EQ(labelH(y2, QStringLiteral("100")), expected) << "gap " << c.gap;
        EXPECT_EQ(ControlModule::LastGridPointY, first);
    }
}

TEST_F(Labels, NoLabelAtDistanceZeroOrAbove)
{
    EXPECT_TRUE(labelH(27, QStringLiteral("100")).isEmpty()); // distance 0: the top edge
    EXPECT_TRUE(labelH(20, QStringLiteral("100")).isEmpty()); // above the grid
    EXPECT_TRUE(labelV(27, QStringLiteral("100")).isEmpty());
}

TEST_F(Labels, HiddenWindowDrawsNothingButKeepsTheBookkeeping)
{
    ControlModule::VisibleStatusDW = false;
    EXPECT_TRUE(labelH(151, QStringLiteral("50")).isEmpty());
    EXPECT_EQ(ControlModule::GridPointY, QStringLiteral("124"));
    EXPECT_EQ(ControlModule::LastGridPointY, 50);
    EXPECT_EQ(ControlModule::GridPointWidth, Integer(WidthAt9("124")));

    ControlModule::Ratio = 1.61803398874989; // not even the far edge
    EXPECT_TRUE(labelV(227, QStringLiteral("50")).isEmpty());
    EXPECT_EQ(ControlModule::GridPointX, QStringLiteral("200"));
    EXPECT_EQ(ControlModule::LastGridPointX, 50);
}

TEST_F(Labels, PhiGridsAlsoGetTheirSizeAtTheFarEdge)
{
    using namespace ControlModule;
    Ratio = 1.61803398874989;
    ASSERT_EQ(GridHeight, 200);
    ASSERT_EQ(GridWidth, 324);
    // Height: at the left of the bottom edge, placed by the width of "201".
    const Integer wh = Integer(WidthAt9("201"));
    const Text height{QStringLiteral("200"), double(std::max<Integer>(2, 28 - wh - 3)), double(200 + 28)};
    EXPECT_EQ(labelH(151, QString()), InkOf({HLabel("124", 151), height}));
    // Width: above the right edge, centred by the width of "297" (width less origin plus 1).
    const Integer ww = Integer(WidthAt9("297"));
    const Text width{QStringLiteral("324"), double(324 + 28) - double(ww) / 2.0, double(28 - 2)};
    EXPECT_EQ(labelV(227, QString()), InkOf({VLabel("200", 227), width}));
    // The far-edge numbers are written even when the line itself is too close to label.
    EXPECT_EQ(labelH(151, QStringLiteral("124")), InkOf({height}));
}

TEST_F(Labels, VerticalLabelIsCentredAboveItsLineAndSpacedByItsWidth)
{
    const Pixels ink = InkOf({VLabel("124", 151)});
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_EQ(labelV(151, QString()), ink);

    const Integer w = Integer(WidthAt9("130")); // digits are equally wide
    const Integer close = 124 + w;               // not more than the width: no label
    EXPECT_TRUE(labelV(close + 27, QStringLiteral("124")).isEmpty());
    const Integer apart = 124 + w + 1;
    EXPECT_EQ(labelV(apart + 27, QStringLiteral("124")), InkOf({VLabel(QString::number(apart), apart + 27)}));
}

TEST_F(Labels, LabelWiderThanTheBandStartsAtColumnTwo)
{
    ControlModule::GridXYOrigin = 10; // a band too narrow for "124"
    ASSERT_LT(10 - WidthAt9("124") - 3, 2);
    const Integer y2 = 124 + 10 - 1;
    const Pixels got = labelH(y2, QString()); // over the grid's outline at column 10
    EXPECT_EQ(got, fresh(InkOf({{QStringLiteral("124"), 2.0, double(y2 + 4)}})));
    EXPECT_FALSE(got.isEmpty());
}

TEST_F(Labels, ThroughTheRedrawLabelsComeAndGoWithTheWindow)
{
    lines::Install();
    ControlModule::Ratio = 1.61803398874989;
    Overlay().RedrawGrid();
    // Left band of the shown window: labels 124 and 76 of the two phi lines.
    auto leftBandInk = [] {
        int n = 0;
        for (int y = 0; y < ControlModule::m->height(); ++y)
            for (int x = 0; x < 25; ++x)
                n += Opaque(x, y) ? 1 : 0;
        return n;
    };
    EXPECT_GT(leftBandInk(), 0);
    EXPECT_EQ(ControlModule::GridPointY, QStringLiteral("76"));

    ControlModule::VisibleStatusDW = false; // minimised: listed but not labelled
    Overlay().RedrawGrid();
    EXPECT_EQ(leftBandInk(), 0);
    EXPECT_EQ(DataWindow::Instance()->DWCoordinatesY->text(), QStringLiteral("76  124  200  "));
}
