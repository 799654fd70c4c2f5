/*
 * Tests the price-time generators. Labels gives the 23 text labels, placed relative to the
 * picture's full size. ExpectedLabels writes them with the program's Graphics onto a white image,
 * and LabelsMatch compares that image with the mask pixel by pixel, skipping the rows of the level
 * lines. The tests also check the four level lines, the rows or columns the progression lines
 * take, and the data-window reports.
 */
#include "FigureSupport.h"

#include "overlay/Graphics.h"

#include <QImage>
#include <memory>
#include <set>

namespace {
struct Label {
    QString text;
    double x, y;
    int size;
};

// The 23 labels for a picture of ow x oh: text, start, baseline and text size.
std::vector<Label> Labels(double ow, double oh)
{
    // Percentage labels sit at the right edge at fractions of each half height. For 1000 x 600, hh
    // is 300 and the first "76.4%" baseline is 300 * 0.236 - 2, about 68.8. Time labels run along
    // the bottom at 0.382 and 0.618 of each half width.
    const double hw = ow / 2, hh = oh / 2;
    return {
        {"High", 3, 8, 12},
        {"Low", 3, hh - 6, 12},
        {"High", 3, hh + 15, 12},
        {"Low", 3, oh - 3, 12},
        {"< History-", hw - 56, hh + 15, 12},
        {"-Projection >", hw + 1, hh + 15, 12},
        {" 100.0%", ow - 40, 10, 10},
        {"76.4%", ow - 35, hh * 0.236067977 - 2, 10},
        {"61.8%", ow - 35, hh * 0.381966011 - 2, 10},
        {"50.0%", ow - 35, hh * 0.5 - 2, 10},
        {"38.2%", ow - 35, hh * 0.618033989 - 2, 10},
        {"23.6%", ow - 35, hh * 0.763932023 - 2, 10},
        {" 0.0%", ow - 35, hh - 2, 10},
        {"23.6%", ow - 35, hh * 1.236067977 - 2, 10},
        {"38.2%", ow - 35, hh * 1.381966011 - 2, 10},
        {"50.0%", ow - 35, hh * 1.5 - 2, 10},
        {"61.8%", ow - 35, hh * 1.618033989 - 2, 10},
        {"76.4%", ow - 35, hh * 1.763932023 - 2, 10},
        {" 100.0%", ow - 40, oh - 2, 10},
        {"38.2%", hw * 0.382 + 2, oh - 3, 10},
        {"61.8%", hw * 0.618 + 2, oh - 3, 10},
        {"38.2%", hw * 1.382 - 28, oh - 3, 10},
        {"61.8%", hw * 1.618 - 28, oh - 3, 10},
    };
}

// The labels alone, each written once on a blank mask of the picture's size.
QImage ExpectedLabels(int ow, int oh)
{
    auto image = std::make_shared<QImage>(ow, oh, QImage::Format_RGB32);
    image->fill(qRgb(255, 255, 255));
    Graphics g(image);
    // Black ink on white makes qGray == 0 the test for a label pixel in LabelsMatch.
    g.ForeColor = qRgb(0, 0, 0);
    for (const Label& label : Labels(ow, oh)) {
        g.TextSize = label.size;
        g.DrawString(label.text, label.x, label.y);
    }
    return *image;
}

// Every pixel off the given rows: ink in the mask exactly where the expected labels have it.
::testing::AssertionResult LabelsMatch(const QImage& expected, const std::set<int>& lineRows)
{
    int mismatches = 0, labelInk = 0;
    QString first;
    for (int y = 0; y < expected.height(); ++y) {
        // Level-line rows cross the label area and would count as mismatches, so they are skipped
        // entirely.
        if (lineRows.count(y))
            continue;
        for (int x = 0; x < expected.width(); ++x) {
            // Only pure black counts as expected ink; any lighter pixel in the expected image
            // counts as clear.
            const bool want = qGray(expected.pixel(x, y)) == 0;
            labelInk += want ? 1 : 0;
            if (want != Ink(x, y)) {
                // Only the first mismatch's position is kept, but every mismatch is counted.
                if (mismatches++ == 0)
                    first = QStringLiteral("(%1, %2)").arg(x).arg(y);
                continue;
            }
            // The colour is checked only where both images agree on ink.
            if (want && PictureColor(x, y) != kGridColor)
                return ::testing::AssertionFailure() << "label not in the grid colour at " << x << ", " << y;
        }
    }
    // The floor of 500 label pixels stops a blank expected image from passing.
    if (labelInk < 500)
        return ::testing::AssertionFailure() << "too little label ink: " << labelInk;
    if (mismatches)
        return ::testing::AssertionFailure() << mismatches << " pixels differ, first at " << first.toStdString();
    return ::testing::AssertionSuccess();
}
} // namespace

class PriceTime : public FigureTest {};

TEST_F(PriceTime, FourLevelLinesAndTheLabelsEvenWithoutProgressionLines)
{
    Canvas(1000, 600);
    ControlModule::LineCountH = 0;
    Overlay().AxsH = 0;
    Overlay().xDrawPriceTimeH();
    // Column 250 lies clear of every label.
    EXPECT_EQ(InkRows(250), (std::vector<int>{149, 228, 369, 449}));
    // The levels are trunc(600 k - 1) for k of 0.25, 0.382, 0.618 and 0.75: 149, 229.2 - 1 to 228,
    // 370.8 - 1 to 369, and 449. Each spans the full width.
    for (int y : {149, 228, 369, 449})
        EXPECT_TRUE(Segment(0, y, 999, y));
    EXPECT_TRUE(LabelsMatch(ExpectedLabels(1000, 600), {149, 228, 369, 449}));
    // With a count of zero nothing is reported, not even the end edge.
    EXPECT_TRUE(reports.empty());
}

TEST_F(PriceTime, LabelsFollowThePictureEdgesAndLinesTheGrid)
{
    // The labels follow the whole 440 x 340 picture, while the level lines follow the 400 x 300
    // grid at origin 20.
    Canvas(400, 300, 20); // picture 440 x 340
    ControlModule::LineCountH = 0;
    Overlay().xDrawPriceTimeH();
    // Levels at trunc(20 + 300 k - 1).
    const std::set<int> rows = {94, 133, 204, 244};
    EXPECT_EQ(InkRows(60), std::vector<int>(rows.begin(), rows.end()));
    // A level line spans only the grid columns 20 to 419, not the border.
    EXPECT_TRUE(Segment(20, 94, 419, 94));
    EXPECT_TRUE(LabelsMatch(ExpectedLabels(440, 340), rows));
}

TEST_F(PriceTime, ProgressionLinesAreTheInwardOnesAndOnlyTheyAreReported)
{
    ShowDataWindow();
    Canvas(324, 200, 10);
    ControlModule::LineCountH = 3;
    ControlModule::SymmetryH = 1;
    Overlay().AxsH = 0;
    Overlay().xDrawPriceTimeH();
    // Inward rows 133, 85, 56 and the levels trunc(10 + 200 k - 1): 59, 159, 85, 132.
    EXPECT_EQ(InkRows(60), (std::vector<int>{56, 59, 85, 132, 133, 159}));
    // After the end edge 209, only the three inward lines are reported, largest row first; the
    // level lines are never listed.
    EXPECT_EQ(reports, (Reports{{"ListY", 209}, {"Show", 0}, {"ListY", 133}, {"PointsH", 133}, {"Show", 0},
                                {"ListY", 85}, {"PointsH", 85}, {"Show", 0}, {"ListY", 56}, {"PointsH", 56}}));

    // The vertical generator: the inward columns, no label, no level.
    Canvas(324, 200, 10);
    ControlModule::LineCountV = 2;
    ControlModule::SymmetryV = 1;
    Overlay().AxsV = 1;
    Overlay().xDrawPriceTimeV();
    // Columns Round(324 - 324 / phi^i + 10) - 1: 133 and 209.
    EXPECT_EQ(InkColumns(100), (std::vector<int>{133, 209}));
    // Exactly two full-height columns of 200 pixels: the vertical generator draws no labels and no
    // levels.
    EXPECT_EQ(InkCount(), 2 * 200);
    EXPECT_EQ(reports, (Reports{{"ListX", 333}, {"Show", 0}, {"ListX", 133}, {"PointsV", 133}, {"Show", 0},
                                {"ListX", 209}, {"PointsV", 209}}));
}
