// The read-out through the redraw and the real line generators, as a user sees it.
#include "support/Fixture.h"

#include "Support.h"
#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "util/Notify.h"
#include "windows/DataWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

using namespace labels;

namespace {
class EndToEnd : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Launch();
        lines::SettleBoxes();
        cw = ControlWindow::Instance();
        dw = DataWindow::Instance();
    }
    QString y() const { return dw->DWCoordinatesY->text(); }
    QString x() const { return dw->DWCoordinatesX->text(); }

    // The opaque mask pixels in the band left of the grid, inside the overlay's outline.
    static Pixels leftBandInk()
    {
        Pixels ink;
        for (int row = 1; row < ControlModule::m->height() - 1; ++row)
            for (int col = 1; col < ControlModule::GridXYOrigin; ++col)
                if (Opaque(col, row))
                    ink.insert({col, row});
        return ink;
    }

    ControlWindow* cw = nullptr;
    DataWindow* dw = nullptr;
};
} // namespace

TEST_F(EndToEnd, PhiGridListsAndLabelsWhileShown)
{
    // Hidden: only the far edges are listed, nothing is labelled.
    EXPECT_EQ(y(), QStringLiteral("200  "));
    EXPECT_EQ(x(), QStringLiteral("324  "));

    ControlModule::DataWindowOpenSub();
    ASSERT_EQ(ControlModule::GridXYOrigin, 28);
    EXPECT_EQ(y(), QStringLiteral("76  124  200  "));
    EXPECT_EQ(x(), QStringLiteral("124  200  324  "));
    // Lines at rows 151 and 103, the grid's height at its bottom edge.
    EXPECT_EQ(leftBandInk(), InkOf({HLabel("124", 151), HLabel("76", 103), HeightAtFarEdge()}));
    const Pixels top = InkOf({VLabel("200", 227), VLabel("124", 151), WidthAtFarEdge()});
    for (const auto& at : top)
        EXPECT_TRUE(Opaque(at.first, at.second)) << at.first << "," << at.second;

    dw->DisplayModeBttn(1)->click();
    EXPECT_EQ(y(), QStringLiteral("38.0%  62.0%  100.0%  "));
    EXPECT_EQ(x(), QStringLiteral("38.3%  61.7%  100.0%  "));
    qv::SetText(dw->DWUserHeight, QStringLiteral("1000"));
    dw->DisplayModeBttn(2)->click();
    EXPECT_EQ(y(), QStringLiteral("380.0  620.0  1000.0  "));

    dw->CWCopyBttn->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8(),
              QByteArray("Y (Height) Coordinates:   380.0  620.0  1000.0       \n\r"
                         "X (Width)  Coordinates:   0.0  0.0  0.0  "));

    ControlModule::DataWindowOpenSub();
    EXPECT_EQ(ControlModule::Border, 0);
    EXPECT_EQ(y(), QStringLiteral("1000.0  ")); // the unit stays; only the far edge is listed
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(EndToEnd, EqualGridListsFromTheTopAndLabelsItsLastLine)
{
    qv::SetText(cw->CWRatio, LanguageModule::Word1);
    qv::SetText(cw->CWLineCountH, QStringLiteral("4"));
    ControlModule::DataWindowOpenSub();
    EXPECT_EQ(y(), QStringLiteral("50  100  150  200  "));
    // No far-edge number: the last line's own label stands beside the bottom edge.
    EXPECT_EQ(leftBandInk(), InkOf({HLabel("50", 77), HLabel("100", 127), HLabel("150", 177), HLabel("200", 227)}));
    dw->DisplayModeBttn(1)->click();
    EXPECT_EQ(y(), QStringLiteral("25.0%  50.0%  75.0%  100.0%  "));
    qv::SetText(dw->DWUserHeight, QStringLiteral("1000"));
    dw->DisplayModeBttn(2)->click();
    EXPECT_EQ(y(), QStringLiteral("250.0 500.0 750.0 1000.0 "));
}

TEST_F(EndToEnd, NoVerticalAxisListsTheHorizontalLinesOnce)
{
    ControlModule::DataWindowOpenSub();
    qv::SetText(cw->CWAxisV, LanguageModule::WordNone);
    EXPECT_EQ(y(), QStringLiteral("76  124  200  "));
    EXPECT_EQ(x(), QString());
}
