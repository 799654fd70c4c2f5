// Recreating the grid at a new size, changing the border band, recording the centre.
#include "LineFixture.h"

#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "overlay/MyOverlay.h"
#include "util/Notify.h"

#include <QLineEdit>

using namespace ControlModule;

namespace {
class GridSize : public LineTest {
protected:
    void SetUp() override
    {
        LineTest::SetUp();
        Aspect = 0; // the free aspect that the aspect box shows after the reset
    }
    ControlWindow* cw() const { return ControlWindow::Instance(); }
    // The overlay is the grid plus the border on each side, with pictures of its size
    // and the fields showing the grid's size and the border.
    void ExpectInvariants(const char* where)
    {
        MyOverlay& o = Overlay();
        EXPECT_EQ(o.Width(), GridWidth + 2 * Border) << where;
        EXPECT_EQ(o.Height(), GridHeight + 2 * Border) << where;
        EXPECT_EQ(OverlayWidth, o.Width()) << where;
        EXPECT_EQ(OverlayHeight, o.Height()) << where;
        EXPECT_EQ(o.Pict(), p) << where;
        EXPECT_EQ(o.Mask(), m) << where;
        EXPECT_EQ(p->size(), QSize(o.Width(), o.Height())) << where;
        EXPECT_EQ(m->size(), QSize(o.Width(), o.Height())) << where;
        EXPECT_EQ(cw()->CWGridWidth->text(), QString::number(GridWidth)) << where;
        EXPECT_EQ(cw()->CWGridHeight->text(), QString::number(GridHeight)) << where;
    }
};
} // namespace

TEST_F(GridSize, AFixedAspectGivesTheHeightFromTheWidth)
{
    struct Case {
        double aspect;
        Integer orientation, width, border, height;
    };
    const Case cases[] = {
        {0.75, 0, 400, 0, 300},
        {0.75, 1, 400, 0, 533}, // 533.33
        {0.5, 0, 5, 0, 3}, // 2.5 goes away from zero
        {0.75, 0, 400, 20, 300},
    };
    for (const Case& c : cases) {
        qv::SetText(cw()->CWBorder, QString::number(c.border));
        Aspect = c.aspect;
        Orientation = c.orientation;
        GridWidth = c.width;
        Overlay().SetWidth(int(c.width + 2 * c.border));
        Overlay().RecreateGrid();
        EXPECT_EQ(GridHeight, c.height) << c.aspect << " " << c.orientation;
        ExpectInvariants("aspect");
    }
    // A typed height is undone by the aspect ...
    qv::SetText(cw()->CWGridHeight, QStringLiteral("250"));
    EXPECT_EQ(cw()->CWGridHeight->text(), QStringLiteral("300"));
    EXPECT_EQ(GridHeight, 300);
    // ... and kept with the free aspect.
    Aspect = 0;
    qv::SetText(cw()->CWGridHeight, QStringLiteral("250"));
    EXPECT_EQ(GridHeight, 250);
    ExpectInvariants("free");
}

TEST_F(GridSize, TheOverlayIsNeverSmallerThanOnePixel)
{
    Overlay().SetWidth(0);
    Overlay().SetHeight(-5);
    Overlay().RecreateGrid();
    EXPECT_EQ(Overlay().Width(), 1);
    EXPECT_EQ(Overlay().Height(), 1);
    EXPECT_EQ(GridWidth, 1);
    ExpectInvariants("smallest");
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(GridSize, BorderSizeKeepsTheGridsSizeAndPlace)
{
    MyOverlay& o = Overlay();
    o.Move(100, 100);
    o.BorderSize(50);
    EXPECT_EQ(QRect(o.Left(), o.Top(), o.Width(), o.Height()), QRect(50, 50, 424, 300));
    EXPECT_EQ(GridWidth, 324);
    EXPECT_EQ(GridHeight, 200);
    EXPECT_EQ(Border, 50);
    EXPECT_EQ(cw()->CWBorder->text(), QStringLiteral("50"));
    EXPECT_TRUE(o.Visible());
    ExpectInvariants("50 from 0");

    o.BorderSize(20);
    o.Move(80, 80);
    o.BorderSize(50);
    EXPECT_EQ(QRect(o.Left(), o.Top(), o.Width(), o.Height()), QRect(50, 50, 424, 300));
    ExpectInvariants("50 from 20");

    // The same border again: nothing moves, new pictures are made and drawn.
    const auto before = p;
    o.BorderSize(50);
    EXPECT_EQ(QRect(o.Left(), o.Top(), o.Width(), o.Height()), QRect(50, 50, 424, 300));
    EXPECT_NE(p, before);
    ExpectInvariants("same");

    // 0 shrinks the overlay to the grid, moved right and down by the old border.
    o.BorderSize(0);
    EXPECT_EQ(QRect(o.Left(), o.Top(), o.Width(), o.Height()), QRect(100, 100, 324, 200));
    EXPECT_EQ(GridXYOrigin, 0);
    ExpectInvariants("0");
}

TEST_F(GridSize, GridCenterCutsTowardZero)
{
    struct Case {
        int left, top, width, height, x, y;
    };
    const Case cases[] = {
        {100, 50, 325, 201, 262, 150}, {-11, -11, 5, 5, -8, -8}, // -8.5 is cut to -8, not floored to -9
    };
    for (const Case& c : cases) {
        Overlay().Move(c.left, c.top);
        Overlay().Resize(c.width, c.height);
        Overlay().GridCenter();
        EXPECT_EQ(GridCenterX, c.x);
        EXPECT_EQ(GridCenterY, c.y);
    }
}
