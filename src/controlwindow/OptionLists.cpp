// The option lists: each box is made with its one design-time row; when the window opens
// it appends the other words of the current language and selects its first row again.
// Selecting the first row of the aspect and ratio lists applies it even though the text
// stays: the shared aspect and ratio start from what these boxes show.
#include "controlwindow/ControlWindow.h"

#include "localisation/LanguageModule.h"
#include "util/Notify.h"

#include <QComboBox>

using namespace LanguageModule;

namespace {
void appendRows(QComboBox* box, const QStringList& words)
{
    for (const QString& word : words)
        box->addItem(word);
    qv::SetListIndex(box, 0);
}
} // namespace

void ControlWindow::CWAxisH_Open()
{
    appendRows(CWAxisH, {WordBottom, WordTopBottom, WordCenter, WordNone});
}

void ControlWindow::CWAxisV_Open()
{
    appendRows(CWAxisV, {WordRight, WordLeftRight, WordCenter, WordNone});
}

void ControlWindow::CWBorderType_Open()
{
    appendRows(CWBorderType, {WordLightOnly, WordLineDark, WordDarkOnly, WordLineOnly, WordNoBorder});
}

void ControlWindow::CWProgressionV_Open()
{
    qv::SetListIndex(CWProgressionV, 0);
    appendRows(CWProgressionV, {WordOutward});
}

void ControlWindow::CWProgressionH_Open()
{
    qv::SetListIndex(CWProgressionH, 0);
    appendRows(CWProgressionH, {WordOutward});
}

void ControlWindow::CWOrientation_Open()
{
    appendRows(CWOrientation, {WordPortrait});
}

void ControlWindow::CWAspect_Open()
{
    appendRows(CWAspect, {Word1Phi, Word11, WordDigital4x3, WordDigital16x9, WordDigital16x10, WordPhoto4x6,
                          WordPhoto5x7, WordPhoto8x10, WordPhoto11x14, WordPaper3x5, WordPaper85x11, WordPaper85x14,
                          WordPaper11x17, WordPaperA4, WordUser});
    qv::RunHandler(CWAspect);
}

void ControlWindow::CWRatio_Open()
{
    appendRows(CWRatio, {WordSqRootPhi, WordMarquardtRatio, WordSilverRatio, WordFibonacciSeries, WordPhiSquared,
                         Word1, Word2, Word3, WordSqRoot2, WordSqRoot3, WordSqRoot5, WordUser});
    qv::RunHandler(CWRatio);
}

void ControlWindow::CWShape_Open()
{
    appendRows(CWShape, {WordTriangleInside, WordTriangleOutside, WordOval, WordSpiral, WordPentagon, WordFace,
                         WordLevinDental, WordPriceTime});
}
