// Time of one full redraw of a 1920 x 1080 grid with 100 lines on each axis, per grid.
// Run: QT_QPA_PLATFORM=offscreen build/bin/bench_redraw
#include "app/ControlModule.h"
#include "app/QuorvaneVelora.h"
#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "platform/Seams.h"
#include "util/Notify.h"
#include "util/Numbers.h"

#include <QComboBox>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

using namespace ControlModule;

// Fills the control window's fields with one pattern on a 1920 x 1080 grid and takes the line
// count for both axes from `lines`. The program is opened only on the first call, when no overlay
// exists yet. The main screen is set to 2560 x 1440 before that, so the overlay's placement is the
// same on every machine.
void setUp(const QString& shape, const QString& ratio, const QString& progression, const QString& guides,
    const QString& lines)
{
    using namespace LanguageModule;
    if (!o) {
        platform::SetMainScreenSizeForTest(QSize(2560, 1440));
        App()->Event_Open();
    }
    ControlWindow* cw = ControlWindow::Instance();
    qv::SetText(cw->CWAspect, WordUser);
    qv::SetText(cw->CWAspect, WordVariable2);
    qv::SetText(cw->CWGridWidth, QStringLiteral("1920"));
    qv::SetText(cw->CWGridHeight, QStringLiteral("1080"));
    qv::SetText(cw->CWLineCountH, lines);
    qv::SetText(cw->CWLineCountV, lines);
    qv::SetText(cw->CWAxisH, WordTopBottom);
    qv::SetText(cw->CWAxisV, WordLeftRight);
    qv::SetText(cw->CWShape, shape);
    qv::SetText(cw->CWRatio, ratio);
    qv::SetText(cw->CWProgressionH, progression);
    qv::SetText(cw->CWProgressionV, progression);
    // The guide choice has no widget here and goes straight into the shared value.
    CWCrossHair = guides;
}

void redraw(benchmark::State& state, const QString& shape, const QString& ratio, const QString& progression,
    const QString& guides, const QString& lines = QStringLiteral("100"))
{
    setUp(shape, ratio, progression, guides, lines);
    // Checks that the fields took effect before timing anything, so a grid other than the one
    // asked for is never measured. LeadingNumber turns "100" into 100 and "0" into 0; a mismatch
    // skips the benchmark with an error.
    if (GridWidth != 1920 || GridHeight != 1080 || LineCountH != qv::LeadingNumber(lines)) {
        state.SkipWithError("grid not set up");
        return;
    }
    // Only RedrawGrid runs inside the timed loop; the setup above runs once per benchmark.
    for (auto _ : state)
        Overlay().RedrawGrid();
}

// A redraw and the composition of picture and mask that showing it takes: what one frame
// of a drag costs.
void frame(benchmark::State& state, const QString& shape, const QString& ratio, const QString& progression,
    const QString& guides)
{
    // Unlike redraw, the grid is not checked after setup here.
    setUp(shape, ratio, progression, guides, QStringLiteral("100"));
    for (auto _ : state) {
        Overlay().RedrawGrid();
        // DoNotOptimize keeps the composed picture from being dropped as unused, so its cost stays
        // in the timing.
        benchmark::DoNotOptimize(Overlay().Composed());
    }
}

} // namespace

// clang-format off
// What every redraw costs: clearing, the outline and showing the pictures, without lines.
BENCHMARK_CAPTURE(redraw, no_lines, LanguageModule::WordRectangle, LanguageModule::WordPhi, LanguageModule::WordInward, QStringLiteral("None"), QStringLiteral("0"))->Unit(benchmark::kMillisecond);
// No line count is given, so the default of 100 lines per axis is used.
BENCHMARK_CAPTURE(redraw, phi_inward, LanguageModule::WordRectangle, LanguageModule::WordPhi, LanguageModule::WordInward, QStringLiteral("None"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(redraw, phi_outward, LanguageModule::WordRectangle, LanguageModule::WordPhi, LanguageModule::WordOutward, QStringLiteral("None"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(redraw, fibonacci, LanguageModule::WordRectangle, LanguageModule::WordFibonacciSeries, LanguageModule::WordInward, QStringLiteral("None"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(redraw, equal, LanguageModule::WordRectangle, LanguageModule::Word1, LanguageModule::WordInward, QStringLiteral("None"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(redraw, spiral, LanguageModule::WordSpiral, LanguageModule::WordPhi, LanguageModule::WordInward, QStringLiteral("None"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(redraw, guides_0_500_1000, LanguageModule::WordRectangle, LanguageModule::WordPhi, LanguageModule::WordInward, QStringLiteral("0-500-1000"))->Unit(benchmark::kMillisecond);
// The frame variant times a redraw plus composition, using equal spacing and guides.
BENCHMARK_CAPTURE(frame, equal_shown, LanguageModule::WordRectangle, LanguageModule::Word1, LanguageModule::WordInward, QStringLiteral("0-500-1000"))->Unit(benchmark::kMillisecond);
// clang-format on

int main(int argc, char** argv)
{
    // The application must exist before any benchmark runs, because setUp works on its widgets.
    // QApplication takes argc by reference and may remove its own arguments, so Google Benchmark
    // parses what is left.
    QuorvaneVelora app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
