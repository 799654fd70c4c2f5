// The coordinate lists: one entry per reported line, in pixels, percent or user units.
#include "support/Fixture.h"

#include "Support.h"
#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "util/Notify.h"
#include "windows/DataWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <vector>

namespace {

const double kPhi = 1.61803398874989;

enum Unit { Px, Pct, User, Foreign };

struct ListCase {
    const char* what;
    bool xAxis;
    double ratio;
    Integer progression;
    Unit unit;
    const char* userSize;
    Integer origin;
    Integer size;
    std::vector<Integer> calls;
    const char* expected;
};

QString unitWord(Unit u)
{
    switch (u) {
    case Px:
        return LanguageModule::WordPixels;
    case Pct:
        return LanguageModule::WordPercent;
    case User:
        return LanguageModule::WordUser;
    default:
        return QStringLiteral("Pixels-of-another-language");
    }
}

class CoordinateLists : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Launch();
        lines::SettleBoxes();
        dw = DataWindow::Instance();
    }

    // Runs the calls of one case straight into the list methods, as a generator does.
    QString run(const ListCase& c, const QString& startText = QString())
    {
        using namespace ControlModule;
        Ratio = c.ratio;
        GridXYOrigin = c.origin;
        dw->DisplayChoice = unitWord(c.unit);
        QLineEdit* list = c.xAxis ? dw->DWCoordinatesX : dw->DWCoordinatesY;
        // Written without the field's handler, so no redraw empties the list meanwhile.
        (c.xAxis ? dw->DWUserWidth : dw->DWUserHeight)->setText(QString::fromUtf8(c.userSize));
        if (c.xAxis) {
            GridWidth = c.size;
            ProgressionV = c.progression;
        } else {
            GridHeight = c.size;
            ProgressionH = c.progression;
        }
        list->setText(startText);
        for (Integer at : c.calls) {
            if (c.xAxis)
                Overlay().ListXCoordinatesVer(at);
            else
                Overlay().ListYCoordinatesHor(at);
        }
        return list->text();
    }

    DataWindow* dw = nullptr;
};

} // namespace

TEST_F(CoordinateLists, EntriesByUnitOrderAndSize)
{
    const ListCase cases[] = {
        // Phi grid of height 200: far edge 199 first, then the lines at 123 and 75; each
        // entry goes in front, so the list reads from the top edge down.
        {"phi px", false, kPhi, 1, Px, "", 0, 200, {199, 123, 75}, "76  124  200  "},
        {"phi pct", false, kPhi, 1, Pct, "", 0, 200, {199, 123, 75}, "38.0%  62.0%  100.0%  "},
        {"phi user", false, kPhi, 1, User, "1000", 0, 200, {199, 123, 75}, "380.0  620.0  1000.0  "},
        // Equal grid of height 200, four lines: appended, one blank between user entries.
        {"equal px", false, 1.0, 1, Px, "", 0, 200, {49, 99, 149, 199}, "50  100  150  200  "},
        {"equal pct", false, 1.0, 1, Pct, "", 0, 200, {49, 99, 149, 199}, "25.0%  50.0%  75.0%  100.0%  "},
        {"equal user", false, 1.0, 1, User, "1000", 0, 200, {49, 99, 149, 199}, "250.0 500.0 750.0 1000.0 "},
        // Distances are measured from the grid's edge, not the picture's.
        {"origin 28", false, kPhi, 1, Px, "", 28, 200, {227, 151, 103}, "76  124  200  "},
        {"origin 10", false, kPhi, 1, Pct, "", 10, 200, {209, 133, 85}, "38.0%  62.0%  100.0%  "},
        // Fibonacci series (1.1235) inward appends like the equal grid.
        {"fibonacci", false, 1.1235, 1, User, "20", 0, 200, {19, 39}, "2.0 4.0 "},
        // Ratio 1 prepends when the progression is outward or anything but inward.
        {"ratio 1 outward", false, 1.0, 2, Px, "", 0, 200, {49, 99}, "100  50  "},
        {"ratio 1 other", false, 1.0, 0, Px, "", 0, 200, {49, 99}, "100  50  "},
        // User units from a field that does not begin with a number count as 0.
        {"user empty", false, kPhi, 1, User, "", 0, 200, {199, 123}, "0.0  0.0  "},
        {"user text", false, kPhi, 1, User, "abc", 0, 200, {199}, "0.0  "},
        {"user leading number", false, kPhi, 1, User, "1000 mm", 0, 200, {123}, "620.0  "},
        // A value below 1 keeps its leading zero.
        {"below one", false, kPhi, 1, Pct, "", 0, 1000, {4}, "0.5%  "},
        // The X list: width, user width and the vertical progression.
        {"x equal user", true, 1.0, 1, User, "30", 0, 300, {99, 199, 299}, "10.0 20.0 30.0 "},
        {"x phi pct", true, kPhi, 1, Pct, "", 0, 324, {323, 199, 123}, "38.3%  61.7%  100.0%  "},
        {"x phi px", true, kPhi, 1, Px, "", 28, 324, {351, 227, 151}, "124  200  324  "},
        // A grid of size 0 has no shares: zeros, never inf or nan.
        {"size 0 px", false, kPhi, 1, Px, "", 0, 0, {-1}, "0  "},
        {"size 0 pct", false, kPhi, 1, Pct, "", 0, 0, {-1, 9}, "0.0%  0.0%  "},
        {"size 0 user", false, 1.0, 1, User, "1000", 0, 0, {-1, 9}, "0.0 0.0 "},
        {"x size 0 pct", true, kPhi, 1, Pct, "", 0, 0, {-1}, "0.0%  "},
        // A unit word that is none of the three lists nothing.
        {"foreign unit", false, kPhi, 1, Foreign, "", 0, 200, {199, 123}, ""},
    };
    for (const ListCase& c : cases)
        EXPECT_EQ(run(c), QString::fromUtf8(c.expected)) << c.what;
}

TEST_F(CoordinateLists, UnitWordsCompareIgnoringCaseAndFollowTheLanguage)
{
    ControlModule::Ratio = kPhi;
    LanguageModule::WordPercent = QStringLiteral("Pourcentage");
    dw->DisplayChoice = QStringLiteral("POURCENTAGE");
    dw->DWCoordinatesY->clear();
    ControlModule::GridHeight = 200;
    ControlModule::GridXYOrigin = 0;
    ControlModule::ProgressionH = 1;
    Overlay().ListYCoordinatesHor(199);
    EXPECT_EQ(dw->DWCoordinatesY->text(), QStringLiteral("100.0%  "));
    // The word of the language before no longer names a unit.
    dw->DisplayChoice = QStringLiteral("Prozent");
    Overlay().ListYCoordinatesHor(123);
    EXPECT_EQ(dw->DWCoordinatesY->text(), QStringLiteral("100.0%  "));
}

TEST_F(CoordinateLists, TypedTextStaysAndEntriesJoinIt)
{
    const ListCase prepend{"", false, kPhi, 1, Px, "", 0, 200, {123}, ""};
    EXPECT_EQ(run(prepend, QStringLiteral("note")), QStringLiteral("124  note"));
    const ListCase append{"", false, 1.0, 1, Px, "", 0, 200, {49}, ""};
    EXPECT_EQ(run(append, QStringLiteral("note")), QStringLiteral("note50  "));
}

// Through the redraw, with line sets laid out as the phi and equal generators lay them.
class ListsThroughRedraw : public CoordinateLists {
protected:
    void SetUp() override
    {
        CoordinateLists::SetUp();
        lines::Install();
        ControlModule::DataWindowOpenSub(); // shown: border 28, pixels
        cw = ControlWindow::Instance();
    }
    QString y() const { return dw->DWCoordinatesY->text(); }
    QString x() const { return dw->DWCoordinatesX->text(); }
    ControlWindow* cw = nullptr;
};

TEST_F(ListsThroughRedraw, PhiGridInEachUnit)
{
    // Start-up grid: 324 x 200, two inward phi lines each way.
    ASSERT_EQ(ControlModule::Border, 28);
    EXPECT_EQ(y(), QStringLiteral("76  124  200  "));
    EXPECT_EQ(x(), QStringLiteral("124  200  324  "));

    dw->DisplayModeBttn(1)->click();
    EXPECT_EQ(dw->DisplayChoice, LanguageModule::WordPercent);
    EXPECT_EQ(y(), QStringLiteral("38.0%  62.0%  100.0%  "));
    EXPECT_EQ(x(), QStringLiteral("38.3%  61.7%  100.0%  "));

    dw->DisplayModeBttn(2)->click();
    EXPECT_EQ(dw->DisplayChoice, LanguageModule::WordUser);
    EXPECT_EQ(y(), QStringLiteral("0.0  0.0  0.0  "));
    qv::SetText(dw->DWUserHeight, QStringLiteral("1000"));
    EXPECT_EQ(y(), QStringLiteral("380.0  620.0  1000.0  "));
    EXPECT_EQ(x(), QStringLiteral("0.0  0.0  0.0  "));
    qv::SetText(dw->DWUserWidth, QStringLiteral("648"));
    EXPECT_EQ(x(), QStringLiteral("248.0  400.0  648.0  "));
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(ListsThroughRedraw, EqualGridInEachUnit)
{
    qv::SetText(cw->CWRatio, LanguageModule::Word1);
    qv::SetText(cw->CWLineCountH, QStringLiteral("4"));
    ASSERT_EQ(ControlModule::Ratio, 1.0);
    EXPECT_EQ(y(), QStringLiteral("50  100  150  200  "));
    dw->DisplayModeBttn(1)->click();
    EXPECT_EQ(y(), QStringLiteral("25.0%  50.0%  75.0%  100.0%  "));
    qv::SetText(dw->DWUserHeight, QStringLiteral("1000"));
    dw->DisplayModeBttn(2)->click();
    EXPECT_EQ(y(), QStringLiteral("250.0 500.0 750.0 1000.0 "));
}

TEST_F(ListsThroughRedraw, HiddenWindowListsOnlyTheFarEdges)
{
    ControlModule::DataWindowOpenSub(); // hidden again
    ASSERT_FALSE(dw->isVisible());
    EXPECT_EQ(y(), QStringLiteral("200  "));
    EXPECT_EQ(x(), QStringLiteral("324  "));
}

TEST_F(ListsThroughRedraw, NoVerticalAxisListsTheHorizontalLinesOnce)
{
    qv::SetText(cw->CWAxisV, LanguageModule::WordNone);
    ASSERT_EQ(ControlModule::AxisV, 3);
    EXPECT_EQ(y(), QStringLiteral("76  124  200  "));
    EXPECT_EQ(x(), QString());

    // Both horizontal sides: one set per side, still not doubled.
    qv::SetText(cw->CWAxisH, LanguageModule::WordTopBottom);
    EXPECT_EQ(y(), QStringLiteral("124  76  200  76  124  200  "));

    // With vertical lines both lists keep what their own pass listed.
    qv::SetText(cw->CWAxisH, LanguageModule::WordTop);
    qv::SetText(cw->CWAxisV, LanguageModule::WordLeft);
    EXPECT_EQ(y(), QStringLiteral("76  124  200  "));
    EXPECT_EQ(x(), QStringLiteral("124  200  324  "));
}
