// The 24 cross-hair and diagonal guide modes.
#include "LineFixture.h"

#include "app/ControlModule.h"
#include "overlay/MyOverlay.h"

#include <QStringList>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>

using namespace ControlModule;

namespace {

// Each mode's lines in drawing order, as "from-to" pairs of named points.
const std::vector<std::pair<QString, QString>> kModes = {
    {"None", ""},
    {"HorVer", "xMid,yT-xMid,yB xL,yMid-xR,yMid"},
    {"Diagonal", "xL,yT-xR,yB xL,yB-xR,yT"},
    {"Corner382", "xL,yT-xR,y382 xR,yT-x618,yB xR,yB-xL,y618 xL,yB-x382,yT"},
    {"Corner382r", "xL,yT-x382,yB xR,yT-xL,y382 xR,yB-x618,yT xL,yB-xR,y618"},
    {"Corner618", "xL,yT-x618,yB xR,yT-xL,y618 xR,yB-x382,yT xL,yB-xR,y382"},
    {"Corner618r", "xL,yT-xR,y618 xR,yT-x382,yB xR,yB-xL,y382 xL,yB-x618,yT"},
    {"382-382", "x382,yT-xR,y382 xR,y382-x618,yB x618,yB-xL,y618 xL,y618-x382,yT"},
    {"618-618", "x618,yT-xR,y618 xR,y618-x382,yB x382,yB-xL,y382 xL,y382-x618,yT"},
    {"382-382r", "x382,yT-xL,y382 x618,yT-xR,y382 xR,y618-x618,yB x382,yB-xL,y618"},
    {"382-618", "x382,yT-xR,y618 xR,y382-x382,yB x618,yB-xL,y382 xL,y618-x618,yT"},
    {"Diag-382a", "xL,yB-xR,yT xL,yT-x382,yB x618,yT-xR,yB"},
    {"Diag-382b", "xL,yT-xR,yB xL,yB-x382,yT x618,yB-xR,yT"},
    {"Diag-382c", "xL,yB-xR,yT xL,yT-xR,y382 xL,y618-xR,yB"},
    {"Diag-382d", "xL,yT-xR,yB xL,y382-xR,yT xL,yB-xR,y618"},
    {"Diag-618a", "xL,yB-xR,yT xL,yT-x618,yB x382,yT-xR,yB"},
    {"Diag-618b", "xL,yT-xR,yB xL,yB-x618,yT x382,yB-xR,yT"},
    {"Diag-618c", "xL,yB-xR,yT xL,yT-xR,y618 xL,y382-xR,yB"},
    {"Diag-618d", "xL,yT-xR,yB xL,y618-xR,yT xL,yB-xR,y382"},
    {"0-382-1000", "xL,yT-x382,yB xL,yT-xR,yB xR,yT-xL,yB xR,yT-x618,yB xL,yB-x382,yT xR,yB-x618,yT"},
    {"0-500-1000",
        "xL,yT-xMid,yB xL,yT-xR,yB xL,yT-xR,yMid xR,yT-xL,yB xR,yT-xMid,yB xR,yT-xL,yMid "
        "xL,yB-xMid,yT xL,yB-xR,yMid xR,yB-xMid,yT xR,yB-xL,yMid xMid,yB-xMid,yT xL,yMid-xR,yMid"},
    {"AVVer", "xL,yT-xMid,yB xR,yT-xMid,yB xL,yB-xMid,yT xR,yB-xMid,yT"},
    {"AVHor", "xL,yT-xR,yMid xL,yB-xR,yMid xR,yT-xL,yMid xR,yB-xL,yMid"},
    {"0-xxx-1000",
        "xL,yT-xRec,yB xL,yT-xR,yB xL,yT-xMid,yB xR,yT-xL,yB xR,yT-xRecR,yB xR,yT-xMid,yB "
        "xL,yB-xRec,yT xL,yB-xMid,yT xR,yB-xMid,yT xR,yB-xRecR,yT"},
};

using PointTable = std::map<QString, std::optional<double>>;

// The guide points of a grid, each fraction dropped toward zero; none where the formula
// has no value.
PointTable Points(double o, double W, double H, double r)
{
    // Infinite or NaN results become empty, so Expected skips every line through them. Examples
    // are x382 when r is 0, since 1/r is infinite, and xRec when W and H are both 0, since W/D is
    // 0/0. Finite values are truncated toward zero, so -1.5 becomes -1, not -2.
    const auto cut = [](double v) -> std::optional<double> {
        if (!std::isfinite(v))
            return std::nullopt;
        return std::trunc(v);
    };
    const double D = std::sqrt(W * W + H * H);
    // f reduces to H*H/W. For 1000 x 600 it is 360. For the tiny 7 x 5 grid it is 25/7 = 3.57,
    // giving xRec trunc(2.57) = 2 and xRecR trunc(7 - 3.57 - 1) = 2.
    const double f = (H / (W / D)) * (H / D);
    // The four edge points are exact and never empty. The others subtract 1 after scaling, so with
    // o 3 and W 1001, xMid is trunc(502.5) = 502.
    return {{"xL", o}, {"yT", o}, {"xR", o + W - 1}, {"yB", o + H - 1}, {"xMid", cut(o + W * 0.5 - 1)},
        {"yMid", cut(o + H * 0.5 - 1)}, {"x382", cut(o + W * (1 - 1 / r) - 1)}, {"x618", cut(o + W / r - 1)},
        {"y382", cut(o + H * (1 - 1 / r) - 1)}, {"y618", cut(o + H / r - 1)}, {"xRec", cut(o + f - 1)},
        {"xRecR", cut(o + W - f - 1)}};
}

// Compares the mask and picture that DrawCrossHair leaves against a mask drawn independently from
// kModes and Points.
class Guides : public LineTest {
protected:
    // The mask the mode should leave: its lines drawn one by one with a one-pixel pen.
    QImage Expected(const QString& lines, const PointTable& points) const
    {
        // Sized like the overlay's mask m and held by shared pointer, because Graphics is built
        // from one, as the fixture's pg and mg are.
        auto image = std::make_shared<QImage>(m->size(), QImage::Format_RGB32);
        image->fill(0xFFFFFFFFu);
        Graphics g(image);
        g.ForeColor = 0xFF000000u;
        // Each space-separated token is one line "xa,ya-xb,yb". An empty list, as for None, leaves
        // the image all white.
        for (const QString& line : lines.split(' ', Qt::SkipEmptyParts)) {
            const QStringList ends = line.split('-');
            const QStringList a = ends[0].split(','), b = ends[1].split(',');
            // at() cannot miss here: every point name used in kModes is one of the twelve keys
            // Points returns.
            const auto xa = points.at(a[0]), ya = points.at(a[1]), xb = points.at(b[0]), yb = points.at(b[1]);
            // A line with any empty end is skipped while the rest of the mode is still drawn,
            // which is what the degenerate test relies on.
            if (xa && ya && xb && yb)
                g.DrawLine(*xa, *ya, *xb, *yb);
        }
        return *image;
    }
    // Counts mismatches over the whole mask, margins included. A pixel can count twice, once for
    // wrong opacity and once for wrong picture colour, so 0 means an exact match.
    int Differences(const QImage& expected) const
    {
        int count = 0;
        for (int y = 0; y < m->height(); ++y)
            for (int x = 0; x < m->width(); ++x) {
                // Expected pixels are only white or black, so gray 0 marks a drawn one.
                const bool want = qGray(expected.pixel(x, y)) == 0;
                if (Opaque(x, y) != want)
                    ++count;
                // Every opaque mask pixel must also have been painted in the grid colour on the
                // picture.
                if (Opaque(x, y) && PictureColor(x, y) != kGridColor)
                    ++count;
            }
        return count;
    }
};

} // namespace

TEST_F(Guides, EveryModeDrawsItsLinesBetweenTheGoldenPoints)
{
    struct Grid {
        const char* name;
        Integer w, h, origin;
        double ratio;
    };
    // The grids cover an odd size offset inside the picture, a ratio of 2, an origin of -1 that
    // puts xL and yT outside the picture, a grid too small for distinct golden points, and a
    // portrait. In the portrait, xRec = trunc(2 + 360000/371 - 1) = 971, which lies beyond its
    // 379-pixel-wide picture.
    const Grid grids[] = {
        {"odd, with a border", 1001, 601, 3, 1.61803398874989},
        {"ratio 2", 1000, 600, 0, 2.0},
        {"negative origin", 1000, 600, -1, 1.61803398874989},
        {"tiny", 7, 5, 0, 1.61803398874989},
        {"portrait", 371, 600, 2, 1.272019649514069},
    };
    for (const Grid& grid : grids)
        for (const auto& [mode, lines] : kModes) {
            // Canvas resets Ratio to phi and adds a 4-pixel margin, so Ratio must be set again
            // after it for each grid.
            Canvas(grid.w, grid.h, grid.origin, 4);
            Ratio = grid.ratio;
            CWCrossHair = mode;
            Overlay().DrawCrossHair();
            // Points gets the same origin, size and ratio that the overlay reads from the control
            // module.
            const PointTable points = Points(double(grid.origin), double(grid.w), double(grid.h), grid.ratio);
            EXPECT_EQ(Differences(Expected(lines, points)), 0) << grid.name << ", " << mode.toStdString();
            // Guards against a vacuous pass: an all-white expected mask would also match a draw
            // that did nothing.
            if (!lines.isEmpty()) {
                EXPECT_GT(OpaqueCount(), 0) << grid.name << ", " << mode.toStdString();
            }
        }
}

TEST_F(Guides, PointsDropTheirFractions)
{
    // Grid 1000 x 600 at origin 0: the golden points are cut, not rounded.
    const PointTable pts = Points(0, 1000, 600, 1.61803398874989);
    EXPECT_EQ(*pts.at("x382"), 380); // 380.97
    EXPECT_EQ(*pts.at("x618"), 617); // 617.03
    EXPECT_EQ(*pts.at("xRec"), 359); // 600^2 / 1000 = 360, less 1
    EXPECT_EQ(*pts.at("xRecR"), 639);

    // Here xMid = 0 + 500 - 1 = 499 and yMid = 300 - 1 = 299, so the cross sits one pixel up and
    // left of the exact middle.
    Canvas(1000, 600, 0);
    CWCrossHair = QStringLiteral("HorVer");
    Overlay().DrawCrossHair();
    // The column 499 from row 0 to 599 and the row 299 from column 0 to 999.
    std::vector<int> all600(600), all1000(1000);
    std::iota(all600.begin(), all600.end(), 0);
    std::iota(all1000.begin(), all1000.end(), 0);
    EXPECT_EQ(OpaqueRows(499), all600);
    EXPECT_EQ(OpaqueColumns(299), all1000);
    // Row 100 meets only the vertical line, showing the horizontal line is one row thick.
    EXPECT_EQ(OpaqueColumns(100), std::vector<int> {499});

    // 0-xxx-1000: the reciprocal lines end on the bottom row at 359 and 639.
    Canvas(1000, 600, 0);
    CWCrossHair = QStringLiteral("0-xxx-1000");
    Overlay().DrawCrossHair();
    const std::vector<int> bottom = OpaqueColumns(599);
    // OpaqueColumns lists each column once, so these counts only test presence. The absence of 360
    // shows the 1 was subtracted from 600^2 / 1000.
    EXPECT_TRUE(std::count(bottom.begin(), bottom.end(), 359) == 1);
    EXPECT_TRUE(std::count(bottom.begin(), bottom.end(), 639) == 1);
    EXPECT_TRUE(std::count(bottom.begin(), bottom.end(), 360) == 0);
}

TEST_F(Guides, ModeCodesIgnoreLetterCase)
{
    Canvas(300, 200, 0);
    // A mixed-case code whose reference lines are those of Diag-382a in kModes, so it must be
    // drawn as that mode.
    CWCrossHair = QStringLiteral("diag-382A");
    Overlay().DrawCrossHair();
    // Ratio still holds the phi that Canvas set.
    const PointTable points = Points(0, 300, 200, Ratio);
    EXPECT_EQ(Differences(Expected("xL,yB-xR,yT xL,yT-x382,yB x618,yT-xR,yB", points)), 0);
}

TEST_F(Guides, NoneAndUnknownCodesDrawNothingButSetTheStroke)
{
    for (const char* code : {"None", "Nonsense", ""}) {
        Canvas(300, 200, 0);
        // These stroke values differ from what DrawCrossHair sets, so the checks below can see
        // them overwritten even when no line is drawn.
        Brush = 4;
        pg->ForeColor = 0xFF123456u;
        pg->PenWidth = pg->PenHeight = 1;
        mg->ForeColor = 0xFFFFFFFFu;
        CWCrossHair = QString::fromLatin1(code);
        Overlay().DrawCrossHair();
        EXPECT_EQ(OpaqueCount(), 0) << code;
        // The picture pen takes the grid colour and the Brush size; the mask pen takes black and
        // the same width.
        EXPECT_EQ(pg->ForeColor, kGridColor) << code;
        EXPECT_EQ(pg->PenWidth, 4) << code;
        EXPECT_EQ(pg->PenHeight, 4) << code;
        EXPECT_EQ(mg->ForeColor, 0xFF000000u) << code;
        EXPECT_EQ(mg->PenWidth, 4) << code;
    }
}

// Without a usable ratio the golden points have no place: the lines through them are
// left out, the others are drawn; sizes of 0 to 2 draw what falls inside the picture.
TEST_F(Guides, DegenerateInputsDrawWhatCanBeDrawn)
{
    Canvas(300, 200, 0);
    Ratio = 0;
    CWCrossHair = QStringLiteral("Diag-382a");
    Overlay().DrawCrossHair();
    // Ratio 0 empties x382 and x618, leaving only the first diagonal of Diag-382a.
    const PointTable points = Points(0, 300, 200, 0);
    EXPECT_FALSE(points.at("x382").has_value());
    EXPECT_EQ(Differences(Expected("xL,yB-xR,yT", points)), 0);

    for (Integer size : {0, 1, 2})
        for (double ratio : {0.0, -1.0, 1.0, std::numeric_limits<double>::quiet_NaN(), 1e300})
            for (const auto& [mode, lines] : kModes) {
                // A margin of 2 around a grid at origin 1. For size 0, xR is 1 + 0 - 1 = 0, left
                // of xL, and xRec is empty. Ratio 1e300 puts x618 at trunc(0 + 0/1e300) = 0 = o -
                // 1.
                Canvas(size, size, 1, 2);
                Ratio = ratio;
                CWCrossHair = mode;
                Overlay().DrawCrossHair();
                const PointTable pts = Points(1, double(size), double(size), ratio);
                EXPECT_EQ(Differences(Expected(lines, pts)), 0) << size << " " << mode.toStdString();
            }
    // Checked once after the whole sweep, so an entry left by any combination fails the test.
    EXPECT_TRUE(unhandled.empty());
}
