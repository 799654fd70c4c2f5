#include "FigureSupport.h"

class Dental : public FigureTest {};

TEST_F(Dental, FourVerticalLinesAtTheGoldenFractionsOfTheWidth)
{
    struct Case {
        Integer axis, symmetry, countV;
        std::vector<int> columns; // along the bottom row, left to right
    };
    const Case cases[] = {
        {0, 1, 2, {190, 223, 275, 361}},
        {1, 1, 2, {137, 223, 275, 308}},
        {0, 2, 2, {94, 111, 137, 180, 249}}, // halved offsets, and the centre line
        {0, 1, 0, {190, 223, 275, 361}},     // the vertical count plays no part
        {0, 1, 10, {190, 223, 275, 361}},
    };
    for (const Case& c : cases) {
        Canvas(500, 300);
        ControlModule::LineCountH = 0;
        ControlModule::LineCountV = c.countV;
        ControlModule::SymmetryV = c.symmetry;
        Overlay().AxsV = c.axis;
        Overlay().xDrawLevinDentalV();
        EXPECT_EQ(InkColumns(299), c.columns) << "axis " << c.axis << " symmetry " << c.symmetry;
        // With no horizontal lines the vertical ones run the full height.
        for (int x : c.columns)
            EXPECT_TRUE(Segment(x, 0, x, 299)) << "column " << x;
        // Hidden data window: only the end edge, once.
        EXPECT_EQ(reports, (Reports{{"ListX", 499}}));
    }
}

TEST_F(Dental, VerticalLinesStartAtTheHeightTheHorizontalCountSets)
{
    Canvas(500, 300);
    ControlModule::LineCountH = 2;
    Overlay().AxsV = 0;
    Overlay().xDrawLevinDentalV();
    // Round(300 - 300 x 0.618033988749895^2) - 1 = 184.
    for (int x : {361, 275, 223, 190})
        EXPECT_TRUE(Segment(x, 184, x, 299)) << "column " << x;

    // With the horizontal axis at the bottom the start lies on the last horizontal line.
    Canvas(500, 300);
    ControlModule::LineCountH = 3;
    Overlay().AxsH = 1;
    Overlay().AxsV = 0;
    Overlay().xDrawLevinDentalH();
    Overlay().xDrawLevinDentalV();
    // Rows 114, 184 and 228 from the bottom edge; the vertical lines start on the last.
    EXPECT_EQ(InkRows(100), (std::vector<int>{114, 184, 228}));
    EXPECT_TRUE(Segment(361, 228, 361, 299));
}

TEST_F(Dental, HorizontalLinesAreTheInwardProgressionWithoutSymmetry)
{
    struct Case {
        Integer axis, symmetry;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {0, 1, {56, 85, 133}},
        {1, 1, {85, 133, 162}},
        {0, 2, {56, 85, 133}}, // full spacing from the edge, no middle line
        {1, 2, {85, 133, 162}},
    };
    for (const Case& c : cases) {
        Canvas(324, 200, 10);
        ControlModule::LineCountH = 3;
        ControlModule::SymmetryH = c.symmetry;
        Overlay().AxsH = c.axis;
        Overlay().xDrawLevinDentalH();
        EXPECT_EQ(InkRows(100), c.rows) << "axis " << c.axis << " symmetry " << c.symmetry;
        for (int y : c.rows)
            EXPECT_TRUE(Segment(10, y, 333, y));
        EXPECT_EQ(reports, (Reports{{"ListY", 209}}));
    }
}

TEST_F(Dental, ShownDataWindowListsAndLabelsEveryLine)
{
    ShowDataWindow();
    Canvas(324, 200, 10);
    ControlModule::LineCountH = 3;
    Overlay().AxsH = 0;
    Overlay().xDrawLevinDentalH();
    EXPECT_EQ(reports, (Reports{{"ListY", 209}, {"Show", 0}, {"ListY", 133}, {"PointsH", 133}, {"Show", 0}, {"ListY", 85}, {"PointsH", 85},
                                {"Show", 0}, {"ListY", 56}, {"PointsH", 56}}));

    Canvas(500, 300);
    ControlModule::SymmetryV = 2;
    Overlay().AxsV = 1;
    Overlay().xDrawLevinDentalV();
    // Mirrored halved offsets 181, 138, 112, 95; the centre line is not reported.
    EXPECT_EQ(reports, (Reports{{"ListX", 499}, {"Show", 0}, {"ListX", 318}, {"PointsV", 318}, {"Show", 0}, {"ListX", 361}, {"PointsV", 361},
                                {"Show", 0}, {"ListX", 387}, {"PointsV", 387}, {"Show", 0}, {"ListX", 404}, {"PointsV", 404}}));
}

TEST_F(Dental, NoHorizontalLineAndNoReportForCountZero)
{
    Canvas(324, 200, 10);
    ControlModule::LineCountH = 0;
    Overlay().xDrawLevinDentalH();
    EXPECT_EQ(InkCount(), 0);
    EXPECT_TRUE(reports.empty());
}
