// The about box: layout, its remembered place, its buttons and the pointer.
#include "Helpers.h"

#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "windows/AboutBox.h"
#include "controlwindow/ControlWindow.h"
#include "app/ControlModule.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace {

// Installs the fake dialogs for each test, so button clicks record their URLs instead of opening
// anything.
class AboutTest : public ProgramTest {
protected:
    aux::FakeDialogs dialogs;
};

} // namespace

TEST_F(AboutTest, LayoutNamesTextsPlacesAndFocusOrder)
{
    AboutBox* a = AboutBox::Instance();
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->windowTitle(), QStringLiteral("About Quorvane"));
    EXPECT_EQ(a->size(), QSize(290, 386));
    // Equal minimum and maximum sizes make the box fixed-size.
    EXPECT_EQ(a->minimumSize(), a->maximumSize());
    EXPECT_FALSE(a->windowFlags() & Qt::WindowMaximizeButtonHint);
    struct Row {
        const char* name;
        QRect at;
        QString text;
        int pixels;
        bool bold;
    } rows[] = {
        {"Version", {16, 8, 249, 25}, "Quorvane Velora", 16, true},
        {"QVBuildCode", {16, 34, 70, 14}, "2022.07.04", 9, false},
        {"AWNoticeText", {15, 54, 250, 257}, AboutBox::DesignNotice(), 11, false},
        {"AWEmailBttn", {15, 342, 80, 31}, "Email", 11, false},
        {"AWDownloadBttn", {105, 342, 80, 31}, "Download", 11, false},
        {"AWCloseBttn", {194, 342, 80, 31}, "Close", 11, false},
    };
    // Each row's widget is found by its objectName; none may carry a tooltip, labels must take no
    // text interaction, and every button must be a default button.
    for (const Row& r : rows) {
        auto* w = a->findChild<QWidget*>(QString::fromLatin1(r.name));
        ASSERT_NE(w, nullptr) << r.name;
        EXPECT_EQ(w->geometry(), r.at) << r.name;
        EXPECT_EQ(w->font().pixelSize(), r.pixels) << r.name;
        EXPECT_EQ(w->font().bold(), r.bold) << r.name;
        EXPECT_TRUE(w->toolTip().isEmpty()) << r.name;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(l->text(), r.text) << r.name;
            EXPECT_EQ(l->textInteractionFlags(), Qt::NoTextInteraction) << r.name;
        } else {
            auto* b = qobject_cast<QPushButton*>(w);
            ASSERT_NE(b, nullptr) << r.name;
            EXPECT_EQ(b->text(), r.text) << r.name;
            EXPECT_TRUE(b->isDefault()) << r.name;
        }
    }
    EXPECT_TRUE(a->AWNoticeText->wordWrap());
    // Paragraphs separated by empty lines; the support address is named.
    EXPECT_EQ(AboutBox::DesignNotice().split(QStringLiteral("\n\n")).size(), 4);
    EXPECT_TRUE(AboutBox::DesignNotice().contains(qv::SupportMailAddress()));
    // Focus: Close, Download, Email.
    EXPECT_EQ(aux::NextTabStop(a->AWCloseBttn), a->AWDownloadBttn);
    // The Tab chain runs right to left across the buttons, from Close at x 194 to Download at 105
    // to Email at 15, then wraps back to Close.
    EXPECT_EQ(aux::NextTabStop(a->AWDownloadBttn), a->AWEmailBttn);
    EXPECT_EQ(aux::NextTabStop(a->AWEmailBttn), a->AWCloseBttn);
}

TEST_F(AboutTest, OpensAtTheRememberedPlaceWhichOnlyClosingStores)
{
    AboutBox* a = AboutBox::Instance();
    // 100, 100 are the built-in PositionAWLeft and PositionAWTop defaults.
    EXPECT_EQ(a->pos(), QPoint(100, 100)); // the first opening of a run
    EXPECT_FALSE(ControlModule::VisibleStatusAW);

    // Moved and hidden: the stored place is kept until the box closes.
    ControlModule::VisibleStatusAW = true;
    a->move(300, 240);
    a->hide();
    EXPECT_EQ(ControlModule::PositionAWLeft, 100);
    EXPECT_EQ(ControlModule::PositionAWTop, 100);
    a->show(); // shown again without opening again: where it was
    EXPECT_EQ(a->pos(), QPoint(300, 240));
    EXPECT_EQ(AboutBox::Instance(), a);

    // Close: the place is stored, the box counts as not shown and is gone.
    a->AWCloseBttn->click();
    // Closing only schedules the deletion; deferred deletes must be flushed before Exists turns
    // false.
    aux::DeleteClosed();
    EXPECT_FALSE(AboutBox::Exists());
    EXPECT_EQ(ControlModule::PositionAWLeft, 300);
    EXPECT_EQ(ControlModule::PositionAWTop, 240);
    EXPECT_FALSE(ControlModule::VisibleStatusAW);
    // Instance then makes a new box, which opens at the place just stored.
    EXPECT_EQ(AboutBox::Instance()->pos(), QPoint(300, 240));

    // The close box does the same.
    ControlModule::VisibleStatusAW = true;
    AboutBox::Instance()->move(50, 60);
    AboutBox::Instance()->close();
    aux::DeleteClosed();
    EXPECT_FALSE(AboutBox::Exists());
    EXPECT_EQ(ControlModule::PositionAWLeft, 50);
    EXPECT_EQ(ControlModule::PositionAWTop, 60);
    EXPECT_FALSE(ControlModule::VisibleStatusAW);
}

TEST_F(AboutTest, RestoredFromTheDockItReturnsToTheStoredPlace)
{
    ControlModule::PositionAWLeft = 120;
    ControlModule::PositionAWTop = 130;
    AboutBox* a = AboutBox::Instance();
    a->move(400, 410);
    a->setWindowState(Qt::WindowMinimized);
    a->setWindowState(Qt::WindowNoState);
    // The restore moves the box back to the stored 120, 130, discarding the move to 400, 410 made
    // before minimising.
    EXPECT_EQ(a->pos(), QPoint(120, 130));
}

TEST_F(AboutTest, ButtonsOpenTheMailProgramAndTheDownloadPage)
{
    AboutBox* a = AboutBox::Instance();
    a->AWEmailBttn->click();
    a->AWDownloadBttn->click();
    const std::vector<QString> expected = {QStringLiteral("mailto:support@quorvane.com"),
                                           QStringLiteral("https://www.quorvane.com/download/")};
    // Both clicks reach the fake dialogs in click order, and opening a URL leaves the box shown.
    EXPECT_EQ(dialogs.urls, expected);
    EXPECT_TRUE(a->isVisible());
}

TEST_F(AboutTest, MovingThePointerOverTheBoxBringsBackTheArrow)
{
    Launch();
    AboutBox* a = AboutBox::Instance();
    // An override cursor and a non-arrow overlay cursor are set first, so the checks below pass
    // only if the box's mouse handling resets both.
    QGuiApplication::setOverrideCursor(QCursor(Qt::SizeFDiagCursor));
    Overlay().setCursor(Qt::SizeHorCursor);
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 100), a->mapToGlobal(QPointF(150, 100)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // Because the label takes no text interaction, as the layout test checks, it leaves the move
    // unhandled and the event passes up to the box.
    QCoreApplication::sendEvent(a->AWNoticeText, &move); // over the notice: reaches the box
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Overlay().cursor().shape(), Qt::ArrowCursor);
}

TEST_F(AboutTest, FollowsTheControlWindowsMinimiseAndRestoreByItsShownFlag)
{
    Launch();
    AboutBox* box = AboutBox::Instance();
    // The shown flag, not the box's own visibility, decides whether a restore of the control
    // window brings the box back.
    ControlModule::VisibleStatusAW = true;
    ControlWindow* cw = ControlWindow::Existing();
    ASSERT_NE(cw, nullptr);
    cw->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(box->isVisible());
    cw->setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(box->isVisible());

    // With the flag cleared, a minimise and restore of the control window leaves the box hidden.
    ControlModule::VisibleStatusAW = false;
    cw->setWindowState(Qt::WindowMinimized);
    cw->setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(box->isVisible());
}
