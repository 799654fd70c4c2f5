// Which pattern generator draws an axis's lines, decided from the shape and ratio texts.
#include "overlay/MyOverlay.h"

#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "util/Notify.h"
#include "util/Text.h"

#include <QHash>

using qv::SameText;

// Builds a key from the shape text, then maps it to a generator name for the pass. The key starts
// as WordInward, and each test that holds overwrites it. Example: shape WordRectangle, ratio
// Word1, progression 2 sets WordGrid, then WordOutward, so the outward generator runs. A rectangle
// whose ratio is neither Word1 nor WordFibonacciSeries, with progression other than 2, stays
// WordInward. So does any shape text that matches no test.
const char* MyOverlay::ChooseGenerator(bool horizontal, const QString& shape, const QString& ratio, Integer progression)
{
    using namespace LanguageModule;
    // Each test that holds replaces the key: the last one decides.
    QString key = WordInward;
    if (SameText(shape, WordTriangleInside))
        key = WordTriangleInside;
    if (SameText(shape, WordTriangleOutside))
        key = WordTriangleOutside;
    if (SameText(shape, WordPentagon))
        key = WordPentagon;
    if (SameText(shape, WordOval))
        key = WordOval;
    if (SameText(shape, WordSpiral))
        key = WordSpiral;
    if (SameText(shape, WordFace))
        key = WordFace;
    if (SameText(shape, WordRectangle) && SameText(ratio, Word1))
        key = WordGrid;
    // This test comes after the Word1 test, so progression 2 overrides an equal-ratio grid. It
    // comes before the Fibonacci test, so the Fibonacci ratio wins over progression 2.
    if (SameText(shape, WordRectangle) && progression == 2)
        key = WordOutward;
    if (SameText(shape, WordRectangle) && SameText(ratio, WordFibonacciSeries))
        key = WordFibonacciSeries;
    if (SameText(shape, WordLevinDental))
        key = WordLevinDental;
    if (SameText(shape, WordPriceTime))
        key = WordPriceTime;

    // Each key word is paired with its horizontal and vertical generator names. A null name makes
    // that pass draw nothing, because run() returns on null.
    struct Row {
        const QString* word;
        const char* h;
        const char* v;
    };
    const Row rows[] = {
        {&WordGrid, "xDrawRectanglesH", "xDrawRectanglesV"},
        {&WordFibonacciSeries, "xDrawFibonacciSeriesH", "xDrawFibonacciSeriesV"},
        {&WordLevinDental, "xDrawLevinDentalH", "xDrawLevinDentalV"},
        {&WordPriceTime, "xDrawPriceTimeH", "xDrawPriceTimeV"},
        {&WordSpiral, "xDrawSpiralH", "xDrawSpiralV"},
        {&WordOval, "xDrawOvalH", "xDrawOvalV"},
        {&WordTriangleInside, "xDrawTriangleInsideH", "xDrawTriangleInsideV"},
        {&WordTriangleOutside, "xDrawTriangleOutsideH", "xDrawTriangleOutsideV"},
        {&WordPentagon, "xDrawPentagonH", "xDrawPentagonV"},
        {&WordFace, "xDrawFace", nullptr}, // the face grid draws both axes from the horizontal pass
        {&WordInward, "xDrawInwardH", "xDrawInwardV"},
        {&WordOutward, "xDrawOutwardH", "xDrawOutwardV"},
    };
    // The key is always a copy of one of the rows' words, so a row is found. A null result comes
    // from the face row's vertical entry.
    for (const Row& row : rows)
        if (SameText(key, *row.word))
            return horizontal ? row.h : row.v;
    return nullptr;
}

namespace {
using Generator = void (MyOverlay::*)();
// The table is built once, on the first call, and is kept for the program's life. Its keys are the
// names that ChooseGenerator returns.
const QHash<QByteArray, Generator>& generators()
{
    static const QHash<QByteArray, Generator> table = {
        {"xDrawRectanglesH", &MyOverlay::xDrawRectanglesH},
        {"xDrawRectanglesV", &MyOverlay::xDrawRectanglesV},
        {"xDrawFibonacciSeriesH", &MyOverlay::xDrawFibonacciSeriesH},
        {"xDrawFibonacciSeriesV", &MyOverlay::xDrawFibonacciSeriesV},
        {"xDrawLevinDentalH", &MyOverlay::xDrawLevinDentalH},
        {"xDrawLevinDentalV", &MyOverlay::xDrawLevinDentalV},
        {"xDrawPriceTimeH", &MyOverlay::xDrawPriceTimeH},
        {"xDrawPriceTimeV", &MyOverlay::xDrawPriceTimeV},
        {"xDrawSpiralH", &MyOverlay::xDrawSpiralH},
        {"xDrawSpiralV", &MyOverlay::xDrawSpiralV},
        {"xDrawOvalH", &MyOverlay::xDrawOvalH},
        {"xDrawOvalV", &MyOverlay::xDrawOvalV},
        {"xDrawTriangleInsideH", &MyOverlay::xDrawTriangleInsideH},
        {"xDrawTriangleInsideV", &MyOverlay::xDrawTriangleInsideV},
        {"xDrawTriangleOutsideH", &MyOverlay::xDrawTriangleOutsideH},
        {"xDrawTriangleOutsideV", &MyOverlay::xDrawTriangleOutsideV},
        {"xDrawPentagonH", &MyOverlay::xDrawPentagonH},
        {"xDrawPentagonV", &MyOverlay::xDrawPentagonV},
        {"xDrawFace", &MyOverlay::xDrawFace},
        {"xDrawInwardH", &MyOverlay::xDrawInwardH},
        {"xDrawInwardV", &MyOverlay::xDrawInwardV},
        {"xDrawOutwardH", &MyOverlay::xDrawOutwardH},
        {"xDrawOutwardV", &MyOverlay::xDrawOutwardV},
    };
    return table;
}

void run(MyOverlay& overlay, const char* name)
{
    if (!name)
        return;
    // When a probe is set, it receives the chosen name instead of the generator being called, so
    // the choice can be observed without drawing.
    if (MyOverlay::GeneratorProbe) {
        MyOverlay::GeneratorProbe(name);
        return;
    }
    (overlay.*generators().value(QByteArray(name)))();
}
} // namespace

// AxsH is stored before the generator runs, so it holds this axis while drawing. Shape and ratio
// are read from the control window again on every call.
void MyOverlay::RedrawGridLinesH(Integer axis)
{
    AxsH = axis;
    ControlWindow* cw = ControlWindow::Instance();
    run(*this, ChooseGenerator(true, qv::TextOf(cw->CWShape), qv::TextOf(cw->CWRatio), ControlModule::ProgressionH));
}

// Same as the horizontal pass, but it stores AxsV and uses ProgressionV. A face grid draws nothing
// here.
void MyOverlay::RedrawGridLinesV(Integer axis)
{
    AxsV = axis;
    ControlWindow* cw = ControlWindow::Instance();
    run(*this, ChooseGenerator(false, qv::TextOf(cw->CWShape), qv::TextOf(cw->CWRatio), ControlModule::ProgressionV));
}
