// The line grids as a whole redraw draws them from the control window's settings.
#include "LineFixture.h"

#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "util/Notify.h"
#include "windows/DataWindow.h"

#include <QComboBox>
#include <QLineEdit>

using namespace ControlModule;
using namespace LanguageModule;
using Rows = std::vector<int>;

namespace {
class Redraw : public LineTest {
protected:
    void SetUp() override
    {
        LineTest::SetUp();
        Aspect = 0;
        GridColor = kGridColor;
        ControlWindow* cw = ControlWindow::Instance();
        qv::SetText(cw->CWLineCountV, QStringLiteral("0"));
        qv::SetText(cw->CWLineCountH, QStringLiteral("3"));
        qv::SetText(cw->CWAxisH, WordTop);
        qv::SetText(cw->CWAxisV, WordLeft);
        qv::SetText(cw->CWBorderType, WordNoBorder);
        // The axis boxes show "Top" and "Left"; the codes follow them.
        AxisH = AxisV = 0;
    }
    Rows RowsAt(int x)
    {
        calls.clear();
        Overlay().RedrawGrid();
        return OpaqueRows(x);
    }
};
} // namespace

TEST_F(Redraw, TheShapeRatioAndProgressionChooseTheGrid)
{
    ControlWindow* cw = ControlWindow::Instance();
    // Grid 324 x 200 at origin 0; the outline lies on rows 0 and 199.
    EXPECT_EQ(RowsAt(50), (Rows {0, 46, 75, 123, 199})); // inward: 123.61, 76.39, 47.21
    qv::SetText(cw->CWRatio, Word1);
    EXPECT_EQ(RowsAt(50), (Rows {0, 66, 132, 199})); // equal: 66.67, 133.33, 200
    qv::SetText(cw->CWProgressionH, WordOutward);
    qv::SetText(cw->CWRatio, WordPhi);
    EXPECT_EQ(RowsAt(50), (Rows {0, 20, 54, 110, 199})); // outward: 21.11, 55.28, 110.56
    qv::SetText(cw->CWRatio, WordFibonacciSeries);
    EXPECT_EQ(RowsAt(50), (Rows {0, 28, 56, 113, 199})); // 28.57, 57.14, 114.29
    // Both edges: the Fibonacci cells from the top and from the bottom.
    qv::SetText(cw->CWAxisH, WordTopBottom);
    EXPECT_EQ(RowsAt(50), (Rows {0, 28, 56, 85, 113, 142, 170, 199}));
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(Redraw, TheEqualGridListsItsLinesOnceForBothEdges)
{
    ControlWindow* cw = ControlWindow::Instance();
    qv::SetText(cw->CWRatio, Word1);
    qv::SetText(cw->CWAxisH, WordTopBottom);
    ShowDataWindow();
    RowsAt(50);
    std::erase_if(calls, [](const auto& call) { return call.first == "ClearX"; });
    // Each of the two calls empties the Y list before it reports, so the list ends with
    // one set of lines.
    const Calls oneSet = {{"Show", 0}, {"ListY", 66}, {"PointsH", 66}, {"Show", 0}, {"ListY", 132}, {"PointsH", 132},
        {"Show", 0}, {"ListY", 199}, {"PointsH", 199}};
    Calls expected = {{"ClearY", 0}};
    expected.insert(expected.end(), oneSet.begin(), oneSet.end());
    expected.emplace_back("ClearY", 0);
    expected.insert(expected.end(), oneSet.begin(), oneSet.end());
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(DataWindow::Instance()->DWCoordinatesY->text(), QStringLiteral("67  133  200  "));
}

TEST_F(Redraw, TheSpiralShapeDrawsCutsAndArcs)
{
    ControlWindow* cw = ControlWindow::Instance();
    qv::SetText(cw->CWShape, WordSpiral);
    qv::SetText(cw->CWAxisV, WordNone);
    qv::SetText(cw->CWLineCountH, QStringLiteral("1"));
    // One step on the 324 x 200 grid: the cut at 324 / phi = 200.2, column 199, and the
    // arc centred at (199, 0) from the top left corner round to (199, 198).
    Overlay().RedrawGrid();
    EXPECT_EQ(OpaqueColumns(100).front(), 0);
    EXPECT_TRUE(Opaque(199, 100));
    EXPECT_TRUE(OpaqueNear(199 - 140, 140)); // 45 degrees below the arc's left end
    EXPECT_TRUE(unhandled.empty());
}
