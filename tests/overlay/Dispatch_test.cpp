/*
 * Generator choice is checked in two ways. A table feeds shape, ratio and progression to
 * ChooseGenerator and compares the names returned for the horizontal and vertical directions. A
 * redraw test sets fields in the control window and records, through a probe hook, each generator
 * name that RedrawGrid runs. Before each redraw the test sets the fields, clears the record and
 * sets the axes, so only that redraw's calls are compared.
 */
#include "support/Fixture.h"

#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "util/Notify.h"

#include <QComboBox>

TEST(Dispatch, DecisionTable)
{
    using namespace LanguageModule;
    // Resets the localised words so the Word constants in the table hold their default text.
    RestoreDefaultWords();
    struct Case {
        QString shape, ratio;
        Integer progression;
        const char* h;
        const char* v;
    };
    // A ratio that is none of the named ratio words, used in rows whose expected names show that
    // the ratio plays no part for that shape.
    const QString other = QStringLiteral("2");
    // For a rectangle, fibonacci series gives the series generator, 1 or phi with progression 2
    // give Outward, 1 with progression 1 gives Rectangles, and phi with progression 1 gives
    // Inward. An empty or unknown shape falls back to Inward, the last row shows words match
    // ignoring case, and the face has no vertical generator.
    const Case cases[] = {
        {WordRectangle, WordFibonacciSeries, 2, "xDrawFibonacciSeriesH", "xDrawFibonacciSeriesV"},
        {WordRectangle, Word1, 2, "xDrawOutwardH", "xDrawOutwardV"},
        {WordRectangle, Word1, 1, "xDrawRectanglesH", "xDrawRectanglesV"},
        {WordRectangle, WordPhi, 1, "xDrawInwardH", "xDrawInwardV"},
        {WordRectangle, WordPhi, 2, "xDrawOutwardH", "xDrawOutwardV"},
        {WordTriangleInside, Word1, 2, "xDrawTriangleInsideH", "xDrawTriangleInsideV"},
        {WordTriangleOutside, other, 1, "xDrawTriangleOutsideH", "xDrawTriangleOutsideV"},
        {WordPentagon, other, 1, "xDrawPentagonH", "xDrawPentagonV"},
        {WordOval, WordFibonacciSeries, 1, "xDrawOvalH", "xDrawOvalV"},
        {WordSpiral, other, 2, "xDrawSpiralH", "xDrawSpiralV"},
        {WordFace, other, 1, "xDrawFace", nullptr},
        {WordLevinDental, Word1, 1, "xDrawLevinDentalH", "xDrawLevinDentalV"},
        {WordPriceTime, other, 2, "xDrawPriceTimeH", "xDrawPriceTimeV"},
        {QString(), Word1, 2, "xDrawInwardH", "xDrawInwardV"},
        {QStringLiteral("typed shape"), WordFibonacciSeries, 1, "xDrawInwardH", "xDrawInwardV"},
        {QStringLiteral("rectangle"), QStringLiteral("fibonacci series"), 1, "xDrawFibonacciSeriesH", "xDrawFibonacciSeriesV"},
    };
    for (const Case& c : cases) {
        // The first argument selects horizontal (true) or vertical (false); both directions are
        // checked against the same row.
        const char* h = MyOverlay::ChooseGenerator(true, c.shape, c.ratio, c.progression);
        const char* v = MyOverlay::ChooseGenerator(false, c.shape, c.ratio, c.progression);
        // EXPECT_STREQ counts two null pointers as equal, which the face row's null vertical name
        // relies on.
        EXPECT_STREQ(h, c.h) << c.shape.toStdString() << " / " << c.ratio.toStdString();
        EXPECT_STREQ(v, c.v) << c.shape.toStdString() << " / " << c.ratio.toStdString();
    }
}

class DispatchThroughRedraw : public ProgramTest {};

TEST_F(DispatchThroughRedraw, EachAxisAsksItsOwnProgressionAndFaceDrawsOnce)
{
    Launch();
    ControlWindow* cw = ControlWindow::Instance();
    std::vector<std::string> drawn;
    // Records the generator names in the order RedrawGrid calls them.
    MyOverlay::GeneratorProbe = [&](const char* name) { drawn.push_back(name); };

    // Ratio 1 with an outward horizontal and an inward vertical progression gives vertical
    // Rectangles and horizontal Outward, so each axis reads its own field, and the vertical pass
    // runs first.
    qv::SetText(cw->CWRatio, LanguageModule::Word1);
    qv::SetText(cw->CWProgressionH, LanguageModule::WordOutward);
    qv::SetText(cw->CWProgressionV, LanguageModule::WordInward);
    // Cleared only after the fields are set, so the record holds just the explicit redraw below.
    drawn.clear();
    ControlModule::AxisH = 0;
    ControlModule::AxisV = 0;
    ControlModule::o->RedrawGrid();
    EXPECT_EQ(drawn, (std::vector<std::string>{"xDrawRectanglesV", "xDrawOutwardH"}));

    qv::SetText(cw->CWShape, LanguageModule::WordFace);
    drawn.clear();
    ControlModule::AxisH = 2;
    ControlModule::AxisV = 2;
    ControlModule::o->RedrawGrid();
    EXPECT_EQ(drawn, (std::vector<std::string>{"xDrawFace", "xDrawFace"}));
    drawn.clear();
    // With AxisH at 3 and AxisV still at 2, the redraw calls no generator at all.
    ControlModule::AxisH = 3;
    ControlModule::o->RedrawGrid();
    EXPECT_TRUE(drawn.empty());
}
