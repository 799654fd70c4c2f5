// The data window itself: its controls, the copy button, the pointer.
#include "support/Fixture.h"

#include "Support.h"
#include "app/ControlModule.h"
#include "overlay/MyOverlay.h"
#include "windows/DataWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>

namespace {
// Each test starts from a launched program with settled boxes and the data window built but not
// yet shown.
class DataWindowTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Launch();
        lines::SettleBoxes();
        dw = DataWindow::Instance();
    }
    DataWindow* dw = nullptr;
};
} // namespace

// The clipboard text holds the Y caption, the Y list, five blanks, then "\n\r", then the X caption
// and the X list. It is compared as UTF-8 bytes, so every blank and the order of \n and \r count.
// With empty lists this leaves the 3 caption blanks plus 5, that is 8 blanks.
TEST_F(DataWindowTest, CopyPutsBothListsOnTheClipboardByteForByte)
{
    lines::Install();
    ControlModule::DataWindowOpenSub();
    ASSERT_EQ(dw->DWCoordinatesY->text(), QStringLiteral("76  124  200  "));
    dw->CWCopyBttn->click();
    const QByteArray expected = "Y (Height) Coordinates:   76  124  200       \n\r"
                                "X (Width)  Coordinates:   124  200  324  ";
    EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8(), expected);

    // Empty lists still give both captions, the blanks and the line break.
    dw->DWCoordinatesY->clear();
    dw->DWCoordinatesX->clear();
    // The slot is called directly here, which must give the same text as a click.
    dw->CWCopyBttn_Action();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8(),
              QByteArray("Y (Height) Coordinates:        \n\rX (Width)  Coordinates:   "));
    // Both captions are 26 characters long, so in the copied text the two lists start in the same
    // column.
    EXPECT_EQ(QStringLiteral("Y (Height) Coordinates:   ").size(), 26);
    EXPECT_EQ(QStringLiteral("X (Width)  Coordinates:   ").size(), 26);
}

TEST_F(DataWindowTest, ControlsCarryTheirNamesPlacesAndTexts)
{
    EXPECT_EQ(dw->windowTitle(), QStringLiteral("XY Coordinates"));
    EXPECT_EQ(dw->size(), QSize(619, 68));
    EXPECT_FALSE(dw->isVisible()); // made hidden
    struct Row {
        const char* name;
        QRect at;
        const char* text;
    } rows[] = {
        {"DWDisplayText", {4, 4, 67, 15}, "Display Mode:"},
        {"DWYHorizontalText", {4, 26, 55, 15}, "Y - Height:"},
        {"DWHeightText", {349, 4, 32, 15}, "Height"},
        {"DWWidthText", {449, 4, 32, 15}, "Width"},
        {"DWXVerticalText", {4, 48, 55, 15}, "X - Width:"},
        {"DWUserHeight", {387, 2, 60, 20}, ""},
        {"DWUserWidth", {486, 2, 60, 20}, ""},
        {"CWCopyBttn", {551, 0, 24, 24}, " "},
        {"DWCoordinatesY", {71, 24, 546, 20}, nullptr},
        {"DWCoordinatesX", {71, 46, 546, 20}, nullptr},
    };
    for (const Row& r : rows) {
        auto* w = dw->findChild<QWidget*>(QString::fromLatin1(r.name));
        ASSERT_NE(w, nullptr) << r.name;
        EXPECT_EQ(w->geometry(), r.at) << r.name;
        // A null text marks the two coordinate lists, whose content depends on the grid, so only
        // their geometry is checked.
        if (!r.text)
            continue;
        QString shown;
        // The text is read by widget kind; a widget of another kind leaves it empty, and the
        // comparison then fails.
        if (auto* label = qobject_cast<QLabel*>(w))
            shown = label->text();
        else if (auto* field = qobject_cast<QLineEdit*>(w))
            shown = field->text();
        else if (auto* button = qobject_cast<QToolButton*>(w))
            shown = button->text();
        EXPECT_EQ(shown, QString::fromUtf8(r.text)) << r.name;
    }
    EXPECT_EQ(dw->CWCopyBttn->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(dw->CWCopyBttn->toolTip(), QStringLiteral("Copy data values to clipboard"));

    // The three unit buttons share one object name. They are told apart by their "index" property,
    // which equals their position, and DisplayModeBttn returns null outside 0 to 2.
    const QList<QRadioButton*> units = dw->findChildren<QRadioButton*>(QStringLiteral("DisplayModeBttn"));
    ASSERT_EQ(units.size(), 3);
    const char* captions[] = {"Pixels", "Percent", "User Project Dimensions:"};
    const QRect places[] = {{77, 2, 47, 20}, {136, 2, 56, 20}, {202, 2, 141, 20}};
    for (int k = 0; k < 3; ++k) {
        QRadioButton* b = dw->DisplayModeBttn(k);
        ASSERT_TRUE(units.contains(b));
        EXPECT_EQ(b->property("index").toInt(), k);
        EXPECT_EQ(b->text(), QString::fromLatin1(captions[k]));
        EXPECT_EQ(b->geometry(), places[k]);
    }
    EXPECT_EQ(dw->DisplayModeBttn(3), nullptr);
    EXPECT_EQ(dw->DisplayModeBttn(-1), nullptr);
}

// Any cursor state is replaced: a mouse move over the data window removes the application's
// override cursor and sets the overlay back to the arrow.
TEST_F(DataWindowTest, MovingTheMouseOverItGivesBackTheArrow)
{
    QGuiApplication::setOverrideCursor(Qt::SizeAllCursor);
    ControlModule::o->setCursor(Qt::SizeFDiagCursor);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dw, &move);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(ControlModule::o->cursor().shape(), Qt::ArrowCursor);
}
