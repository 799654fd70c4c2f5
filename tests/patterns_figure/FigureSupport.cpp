/*
 * Drives the figure generators on a fresh canvas and reads back what they drew. SetUp filters the
 * offscreen platform's warnings, launches the program and points the report probe at the fixture's
 * reports list. Canvas resets the drawing state before each generator call: a black picture p, a
 * white mask m and a Graphics for each. It also clears the reports, so each case sees only its
 * own. Ink helpers read the mask, where a drawn pixel has grey 0, and Segment also checks the
 * picture for the grid colour.
 */
#include "FigureSupport.h"

#include "overlay/Graphics.h"
#include "overlay/patterns/Frame.h"
#include "windows/DataWindow.h"

#include <QImage>
#include <QLineEdit>
#include <cmath>
#include <memory>

namespace {
// Saved by SetUp and put back by TearDown.
QtMessageHandler previousHandler = nullptr;
// The offscreen platform cannot raise a window, and the generators raise the data window
// before each report.
void quiet(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Only messages containing this text are dropped; all others go on to the saved handler.
    if (text.contains(QLatin1String("does not support")))
        return;
    if (previousHandler)
        previousHandler(type, context, text);
}
} // namespace

void FigureTest::SetUp()
{
    ProgramTest::SetUp();
    // Installed before Launch, so warnings raised while launching are filtered too.
    previousHandler = qInstallMessageHandler(&quiet);
    Launch();
    // The probe captures this; TearDown clears it before the base teardown, so no report lands in
    // a finished fixture.
    patterns::ReportProbe = [this](const char* call, Integer value) { reports.emplace_back(call, value); };
}

void FigureTest::TearDown()
{
    patterns::ReportProbe = nullptr;
    ProgramTest::TearDown();
    qInstallMessageHandler(previousHandler);
}

void FigureTest::Canvas(Integer w, Integer h, Integer border, Integer brush)
{
    using namespace ControlModule;
    GridWidth = w;
    GridHeight = h;
    Border = border;
    Brush = brush;
    // Border less half the brush, rounded down: border 0 with brush 3 gives -1, border 10 with
    // brush 1 gives 10.
    GridXYOrigin = border - Integer(std::floor(double(brush) / 2.0));
    OverlayWidth = w + 2 * border;
    OverlayHeight = h + 2 * border;
    GridColor = kGridColor;
    // Each side is at least 1 pixel, so a 0 x 0 grid with no border still gets an image.
    p = std::make_shared<QImage>(int(std::max<Integer>(OverlayWidth, 1)), int(std::max<Integer>(OverlayHeight, 1)),
                                 QImage::Format_RGB32);
    m = std::make_shared<QImage>(p->size(), QImage::Format_RGB32);
    p->fill(qRgb(0, 0, 0));
    m->fill(qRgb(255, 255, 255));
    pg = std::make_shared<Graphics>(p);
    mg = std::make_shared<Graphics>(m);
    // As at the start of every redraw.
    DataWindow* dw = DataWindow::Instance();
    dw->DWCoordinatesX->setText(QString());
    dw->DWCoordinatesY->setText(QString());
    reports.clear();
}

void FigureTest::ShowDataWindow()
{
    DataWindow::Instance()->show();
    // A failing ASSERT here returns only from this helper; the calling test goes on.
    ASSERT_TRUE(DataWindow::Instance()->isVisible());
}

bool Ink(int x, int y)
{
    const QImage& mask = *ControlModule::m;
    // Coordinates off the image read as no ink, so Segment can probe one past an edge.
    if (x < 0 || y < 0 || x >= mask.width() || y >= mask.height())
        return false;
    return qGray(mask.pixel(x, y)) == 0;
}

bool InkNear(double x, double y, int tol)
{
    // Rounds to the nearest pixel, then searches the square of side 2 x tol + 1 around it.
    const int cx = int(std::lround(x)), cy = int(std::lround(y));
    for (int dy = -tol; dy <= tol; ++dy)
        for (int dx = -tol; dx <= tol; ++dx)
            if (Ink(cx + dx, cy + dy))
                return true;
    return false;
}

std::vector<int> InkRows(int x)
{
    std::vector<int> rows;
    for (int y = 0; y < ControlModule::m->height(); ++y)
        if (Ink(x, y))
            rows.push_back(y);
    return rows;
}

std::vector<int> InkColumns(int y)
{
    std::vector<int> columns;
    for (int x = 0; x < ControlModule::m->width(); ++x)
        if (Ink(x, y))
            columns.push_back(x);
    return columns;
}

int InkCount()
{
    int count = 0;
    for (int y = 0; y < ControlModule::m->height(); ++y)
        for (int x = 0; x < ControlModule::m->width(); ++x)
            count += Ink(x, y) ? 1 : 0;
    return count;
}

::testing::AssertionResult Segment(int x1, int y1, int x2, int y2)
{
    if (x1 != x2 && y1 != y2)
        return ::testing::AssertionFailure() << "not a straight segment";
    const int dx = x1 == x2 ? 0 : (x2 > x1 ? 1 : -1);
    const int dy = y1 == y2 ? 0 : (y2 > y1 ? 1 : -1);
    // Walks from the start to the end inclusive, one pixel per step, requiring mask ink and the
    // grid colour in the picture at each.
    for (int x = x1, y = y1;; x += dx, y += dy) {
        if (!Ink(x, y))
            return ::testing::AssertionFailure() << "no ink at (" << x << ", " << y << ")";
        if (PictureColor(x, y) != kGridColor)
            return ::testing::AssertionFailure() << "picture not in the grid colour at (" << x << ", " << y << ")";
        if (x == x2 && y == y2)
            break;
    }
    // The pixels just past either end must be clear, so the segment starts and ends exactly where
    // given.
    if (Ink(x1 - dx, y1 - dy))
        return ::testing::AssertionFailure() << "ink before the start (" << x1 - dx << ", " << y1 - dy << ")";
    if (Ink(x2 + dx, y2 + dy))
        return ::testing::AssertionFailure() << "ink beyond the end (" << x2 + dx << ", " << y2 + dy << ")";
    return ::testing::AssertionSuccess();
}
