#include "FigureSupport.h"

#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "windows/DataWindow.h"

#include <QComboBox>
#include <QImage>
#include <cstdlib>

namespace {
using Generator = void (MyOverlay::*)();
struct Named {
    const char* name;
    Generator run;
};
const Named kGenerators[] = {
    {"LevinDentalH", &MyOverlay::xDrawLevinDentalH},
    {"LevinDentalV", &MyOverlay::xDrawLevinDentalV},
    {"Face", &MyOverlay::xDrawFace},
    {"OvalH", &MyOverlay::xDrawOvalH},
    {"OvalV", &MyOverlay::xDrawOvalV},
    {"TriangleInsideH", &MyOverlay::xDrawTriangleInsideH},
    {"TriangleInsideV", &MyOverlay::xDrawTriangleInsideV},
    {"TriangleOutsideH", &MyOverlay::xDrawTriangleOutsideH},
    {"TriangleOutsideV", &MyOverlay::xDrawTriangleOutsideV},
    {"PentagonH", &MyOverlay::xDrawPentagonH},
    {"PentagonV", &MyOverlay::xDrawPentagonV},
    {"PriceTimeH", &MyOverlay::xDrawPriceTimeH},
    {"PriceTimeV", &MyOverlay::xDrawPriceTimeV},
};
} // namespace

class Degenerate : public FigureTest {};

// Tiny and empty grids, a ratio of 0 (every power beyond the first is 0, so sizes divide
// by 0), a negative ratio, and the most lines the count fields take: every generator
// finishes, and whatever it reports is a position near the grid, never a value made from
// an infinite or undefined one.
TEST_F(Degenerate, TinyGridsOddRatiosAndMaximalCountsFinishWithSanePositions)
{
    struct Size {
        Integer w, h, border, brush;
    };
    const Size sizes[] = {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, 2, 0, 1}, {2, 1, 1, 3}, {0, 200, 0, 1}, {324, 0, 10, 1}, {324, 200, 10, 2}};
    const double ratios[] = {0.0, 1.61803398874989, -1.5};
    const Integer counts[] = {0, 2, 999};
    ControlWindow* cw = ControlWindow::Instance();
    for (const Named& g : kGenerators) {
        for (const Size& s : sizes) {
            for (double ratio : ratios) {
                for (Integer count : counts) {
                    // Every line is reported while the data window is shown; two lines
                    // already reach the powers that a ratio of 0 makes infinite, and
                    // listing a thousand lines each time would only make the test slow.
                    DataWindow::Instance()->setVisible(count < 999);
                    for (int variant = 0; variant < 2; ++variant) {
                        Canvas(s.w, s.h, s.border, s.brush);
                        ControlModule::Ratio = ratio;
                        ControlModule::LineCountH = count;
                        ControlModule::LineCountV = count;
                        ControlModule::SymmetryH = ControlModule::SymmetryV = variant + 1;
                        ControlModule::Pentagram = variant == 1;
                        Overlay().AxsH = Overlay().AxsV = variant;
                        {
                            const QSignalBlocker quietH(cw->CWAxisH), quietV(cw->CWAxisV);
                            cw->CWAxisH->setEditText(variant ? LanguageModule::WordTopBottom : LanguageModule::WordBottom);
                            cw->CWAxisV->setEditText(variant ? LanguageModule::WordLeftRight : LanguageModule::WordCenter);
                        }
                        EXPECT_NO_THROW((Overlay().*g.run)()) << g.name;
                        const Integer bound = 3 * std::max(s.w, s.h) + 20;
                        for (const auto& [call, position] : reports)
                            ASSERT_LE(std::abs(position), bound)
                                << g.name << " " << call << " grid " << s.w << "x" << s.h << " ratio " << ratio
                                << " count " << count << " variant " << variant;
                    }
                }
            }
        }
    }
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(Degenerate, RatioZeroLeavesOnlyTheFiguresThatNeedNoPower)
{
    // Triangle 0 is the full one (ratio^0 = 1); every later one lies at infinity.
    Canvas(324, 200, 10);
    ControlModule::LineCountH = 1;
    Overlay().xDrawTriangleInsideH();
    const QImage one = ControlModule::m->copy();
    Canvas(324, 200, 10);
    ControlModule::Ratio = 0;
    ControlModule::LineCountH = 5;
    Overlay().xDrawTriangleInsideH();
    EXPECT_TRUE(*ControlModule::m == one);
    EXPECT_EQ(reports, (Reports{{"ListY", 209}}));

    // Pentagon 1 already needs ratio^1 for its shoulders: nothing to draw, only the end edge.
    Canvas(324, 200, 10);
    ControlModule::Ratio = 0;
    ControlModule::LineCountH = 3;
    Overlay().xDrawPentagonH();
    EXPECT_EQ(InkCount(), 0);
    EXPECT_EQ(reports, (Reports{{"ListY", 209}}));
}
