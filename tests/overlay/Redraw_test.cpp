#include "support/Fixture.h"

#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "platform/Seams.h"
#include "util/Notify.h"

#include <QComboBox>
#include <QLineEdit>

using namespace ControlModule;

namespace {
class Redraw : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Launch();
        cw = ControlWindow::Instance();
    }
    // Overlay 364 x 240: the grid 324 x 200 with a border of 20.
    void bordered(const QString& type, Integer axisH = 3, Integer axisV = 3)
    {
        Aspect = 0; // free aspect: width and height change independently
        qv::SetText(cw->CWBorder, QStringLiteral("20"));
        AxisH = axisH;
        AxisV = axisV;
        BorderType = type;
        o->RedrawGrid();
        ASSERT_EQ(o->Width(), 364);
        ASSERT_EQ(o->Height(), 240);
        ASSERT_EQ(p->size(), QSize(364, 240));
        ASSERT_EQ(m->size(), QSize(364, 240));
    }
    ControlWindow* cw = nullptr;
};
} // namespace

TEST_F(Redraw, LightBandCoversTheGrabZonesInTheSameGreyOnPictureAndMask)
{
    bordered(LanguageModule::WordLightOnly);
    const QRgb grey = qRgb(238, 238, 238);
    struct Px {
        int x, y;
        bool band;
    };
    const Px pixels[] = {
        {100, 1, true},   {100, 30, true},  {100, 31, false}, // top part: rows 1 to 30
        {1, 100, true},   {12, 100, true},  {13, 100, false}, // left: columns 1 to 12
        {352, 100, true}, {351, 100, false}, {363, 100, true}, // right: columns 352 to 363
        {100, 228, true}, {100, 227, false}, {100, 239, true}, // bottom: rows 228 to 239
        {0, 100, false},  {100, 0, false},  {0, 0, false},    // row 0 and column 0 stay clear
        {180, 120, false},
    };
    for (const Px& px : pixels) {
        if (px.band) {
            EXPECT_EQ(MaskGrey(px.x, px.y), 238) << px.x << "," << px.y;
            EXPECT_EQ(PictureColor(px.x, px.y), grey) << px.x << "," << px.y;
        } else {
            EXPECT_EQ(MaskGrey(px.x, px.y), 255) << px.x << "," << px.y;
        }
    }
}

TEST_F(Redraw, BorderTypesDecideBandGreyAndEdgeOutline)
{
    struct Case {
        QString type;
        int bandGrey; // -1: no band
        bool outline;
    };
    using namespace LanguageModule;
    const Case cases[] = {
        {WordLineLight, 238, true}, {WordLightOnly, 238, false}, {WordLineDark, 136, true},
        {WordDarkOnly, 136, false}, {WordLineOnly, -1, true},    {WordNoBorder, -1, false},
        {QStringLiteral("Something typed"), -1, false},
        {QStringLiteral("line/dark"), 136, true}, // words compare ignoring case
    };
    for (const Case& c : cases) {
        bordered(c.type);
        EXPECT_EQ(MaskGrey(100, 15), c.bandGrey < 0 ? 255 : c.bandGrey) << c.type.toStdString();
        // The outline runs along the overlay's four edges, in the grid colour, opaque.
        for (auto [x, y] : {std::pair{0, 100}, {363, 100}, {100, 0}, {100, 239}}) {
            EXPECT_EQ(Opaque(x, y), c.outline) << c.type.toStdString() << " " << x << "," << y;
            if (c.outline) {
                EXPECT_EQ(PictureColor(x, y), GridColor | 0xFF000000u);
            }
        }
        EXPECT_EQ(MaskGrey(180, 120), 255) << c.type.toStdString();
    }
}

TEST_F(Redraw, GridOutlineFollowsTheOriginAndLineWidthExceptForRoundShapes)
{
    qv::SetText(cw->CWLineCountH, QStringLiteral("0"));
    qv::SetText(cw->CWLineCountV, QStringLiteral("0"));
    bordered(LanguageModule::WordNoBorder, 0, 0);
    // Grid from 20 to 343 across and 20 to 219 down.
    for (auto [x, y] : {std::pair{20, 100}, {343, 100}, {100, 20}, {100, 219}})
        EXPECT_TRUE(Opaque(x, y)) << x << "," << y;
    for (auto [x, y] : {std::pair{19, 100}, {21, 100}, {344, 100}, {100, 21}, {100, 220}})
        EXPECT_FALSE(Opaque(x, y)) << x << "," << y;

    // A pen of 3 hangs right and down from the origin 20 - 1 = 19.
    qv::SetText(cw->CWBrush, QStringLiteral("3"));
    EXPECT_EQ(GridXYOrigin, 19);
    o->RedrawGrid();
    for (int x : {19, 20, 21})
        EXPECT_TRUE(Opaque(x, 100)) << x;
    EXPECT_FALSE(Opaque(22, 100));
    EXPECT_FALSE(Opaque(18, 100));

    // Checked at the grid's corner: the face draws its own oval and rounded outline,
    // which meet the grid's sides at their middles but round off the corners.
    for (const QString& shape : {LanguageModule::WordOval, LanguageModule::WordFace, LanguageModule::WordPentagon}) {
        qv::SetText(cw->CWShape, shape);
        o->RedrawGrid();
        EXPECT_FALSE(Opaque(20, 20)) << shape.toStdString();
    }
}

TEST_F(Redraw, NoAxesOrNoPenLeaveOnlyTheBand)
{
    std::vector<std::string> drawn;
    MyOverlay::GeneratorProbe = [&](const char* name) { drawn.push_back(name); };
    bordered(LanguageModule::WordLineDark, 0, 0);
    EXPECT_FALSE(drawn.empty());
    EXPECT_TRUE(Opaque(20, 100)); // the grid outline

    for (auto [axisH, axisV, brush] : {std::tuple{3, 3, 1}, {0, 0, 0}}) {
        AxisH = axisH;
        AxisV = axisV;
        Brush = brush;
        o->RedrawGrid();
        EXPECT_FALSE(Opaque(20, 100)) << axisH << " " << brush; // no grid outline
        EXPECT_TRUE(Opaque(0, 100));                              // the edge outline stays
        EXPECT_EQ(MaskGrey(100, 15), 136);                        // and the band
    }
}

TEST_F(Redraw, AxisNoneDrawsTheOtherAxisAndRestoresTheLineCount)
{
    std::vector<std::pair<std::string, Integer>> drawn;
    MyOverlay::GeneratorProbe = [&](const char* name) {
        drawn.emplace_back(name, name[std::strlen(name) - 1] == 'H' ? o->AxsH : o->AxsV);
    };
    LineCountH = 4;
    LineCountV = 5;
    AxisH = 2;
    AxisV = 3;
    o->RedrawGrid();
    // Vertical none: the horizontal lines are drawn in the vertical pass and again in the
    // horizontal pass, each time from the top and then from the bottom.
    const std::vector<std::pair<std::string, Integer>> expected = {
        {"xDrawInwardH", 0}, {"xDrawInwardH", 1}, {"xDrawInwardH", 0}, {"xDrawInwardH", 1}};
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(LineCountV, 5);

    drawn.clear();
    AxisH = 3;
    AxisV = 1;
    o->RedrawGrid();
    const std::vector<std::pair<std::string, Integer>> expectedV = {{"xDrawInwardV", 1}, {"xDrawInwardV", 1}};
    EXPECT_EQ(drawn, expectedV);
    EXPECT_EQ(LineCountH, 4);
}

TEST_F(Redraw, ControlKeyRecentresOnTheStoredCentre)
{
    Aspect = 0;
    qv::SetText(cw->CWGridWidth, QStringLiteral("365"));
    qv::SetText(cw->CWGridHeight, QStringLiteral("240"));
    ASSERT_EQ(o->Width(), 365);
    GridCenterX = 500;
    GridCenterY = 400;
    platform::SetModifiersForTest(Qt::ControlModifier);
    o->RedrawGrid();
    EXPECT_EQ(o->Left(), 317); // 500 - 182.5, cut toward zero
    EXPECT_EQ(o->Top(), 280);
    platform::SetModifiersForTest(Qt::NoModifier);
    o->Move(10, 10);
    o->RedrawGrid();
    EXPECT_EQ(o->Left(), 10);
}

TEST_F(Redraw, SetGridColorRecoloursEveryStrokeButNotTheMask)
{
    bordered(LanguageModule::WordLineOnly);
    const QImage maskBefore = m->copy();
    o->SetGridColor(qRgb(0, 128, 255));
    EXPECT_EQ(GridColor, qRgb(0, 128, 255));
    EXPECT_EQ(PictureColor(0, 100), qRgb(0, 128, 255));
    EXPECT_EQ(PictureColor(180, 120), qRgb(0, 128, 255)); // the fill under see-through pixels
    EXPECT_EQ(*m, maskBefore);
}

TEST_F(Redraw, ThePictureShowsOnlyThroughTheMask)
{
    bordered(LanguageModule::WordLineLight);
    // A stroke on the picture alone stays invisible.
    p->setPixel(180, 120, qRgb(1, 2, 3));
    o->Update();
    const QImage shown = o->Composed();
    EXPECT_EQ(qAlpha(shown.pixel(180, 120)), 0);
    EXPECT_EQ(qAlpha(shown.pixel(0, 100)), 255);   // black mask: opaque
    EXPECT_EQ(qAlpha(shown.pixel(100, 15)), 17);    // grey 238: faint
    EXPECT_EQ(qRed(shown.pixel(0, 100)), qRed(GridColor));
}
