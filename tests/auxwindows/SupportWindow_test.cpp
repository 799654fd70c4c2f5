// The support form: layout, the copied text byte for byte, the links, and the screenshot of
// the grid and the control palette.
#include "Helpers.h"

#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "windows/AboutBox.h"
#include "windows/SupportWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

namespace {

// Each test starts with the program launched, its boxes settled and the support window made and
// shown. TearDown removes the screenshot hook, so no later test runs a hook that captures a
// finished test's locals.
class SupportTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Launch();
        aux::SettleBoxes();
        sw = SupportWindow::Instance();
    }
    void TearDown() override
    {
        platform::SetScreenshotForTest(nullptr);
        ProgramTest::TearDown();
    }
    SupportWindow* sw = nullptr;
    aux::FakeDialogs dialogs;
};

// A lone carriage return, which ends each step label and each line of the copied form.
const QString CR(QChar(13));

// Kinds other than these four give a marker string, so a row for such a widget fails visibly
// instead of comparing an empty text.
QString shownText(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* b = qobject_cast<QPushButton*>(w))
        return b->text();
    if (auto* a = qobject_cast<QPlainTextEdit*>(w))
        return a->toPlainText();
    return QStringLiteral("<unknown kind>");
}

} // namespace

TEST_F(SupportTest, LayoutNamesTextsPlacesAndFocusOrder)
{
    EXPECT_TRUE(sw->isVisible());
    EXPECT_EQ(sw->windowTitle(), QStringLiteral("Quorvane Problem Report / Support Request"));
    EXPECT_EQ(sw->size(), QSize(600, 616));
    EXPECT_EQ(sw->minimumSize(), sw->maximumSize());
    EXPECT_FALSE(sw->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The step 7 text is kept separately because it holds the support address that the links test
    // also checks.
    const QString step7 = QStringLiteral("Step 7) Send your email to support@quorvane.com.  Thank you.") + CR;
    // Rows run top to bottom as laid out. Besides its place and text, each widget must have no
    // tooltip.
    struct Row {
        const char* name;
        QRect at;
        QString text;
    } rows[] = {
        {"InstallFAQbttn", {209, 7, 180, 35}, "User Guide"},
        {"GenSupportBttn", {400, 7, 180, 35}, "General Support FAQ's"},
        {"StaticText1", {19, 55, 561, 21},
         "To report a problem or request help, please do the following for the best service:"},
        {"SupportStep1", {19, 88, 561, 22}, "Step 1) Complete the information below:" + CR},
        {"StaticText2", {19, 122, 140, 24}, "Name:"},
        {"NameFld", {185, 122, 395, 24}, ""},
        {"StaticText4", {19, 157, 140, 24}, "Email Address:"},
        {"EmailFld", {185, 157, 395, 24}, ""},
        {"StaticText5", {19, 193, 140, 24}, "Computer OS / Version:"},
        {"ComputerOSFld", {185, 193, 395, 24}, ""},
        {"StaticText6", {9, 229, 150, 24}, "Firewall / Security Software:"},
        {"FirewallFld", {186, 230, 394, 24}, ""},
        {"StaticText7", {19, 266, 140, 24}, "Description of Issue: "},
        {"IssueFld", {185, 266, 395, 94}, ""},
        {"SupportCopyBttn", {500, 375, 80, 31}, "Copy"},
        {"SupportStep2", {19, 379, 469, 22}, "Step 2) Click on the Copy button:" + CR},
        {"SupportEmailBttn", {500, 409, 80, 31}, "Email"},
        {"StaticText9", {19, 413, 469, 22}, "Step 3) Click on Email button or open your Email program:" + CR},
        {"SupportStep4", {19, 447, 469, 48},
         "Step 4) Select the Paste option (Ctl-V) in your email program to paste the support request into the "
         "body of your email."
             + CR},
        {"ScreenshotBttn", {500, 490, 80, 31}, "Screenshot"},
        {"SupportStep5", {19, 494, 561, 22}, "Step 5) Click on the Screenshot button:" + CR},
        {"SupportStep6", {19, 522, 469, 48},
         "Step 6) If available, select the Paste Special or Paste Image option in your email program to paste the "
         "screenshot image into your email."
             + CR},
        {"SupportCloseBttn", {500, 565, 80, 31}, "Close"},
        {"SupportStep7", {19, 569, 561, 22}, step7},
    };
    for (const Row& r : rows) {
        auto* w = sw->findChild<QWidget*>(QString::fromLatin1(r.name));
        ASSERT_NE(w, nullptr) << r.name;
        EXPECT_EQ(w->geometry(), r.at) << r.name;
        EXPECT_EQ(shownText(w), r.text) << r.name;
        EXPECT_TRUE(w->toolTip().isEmpty()) << r.name;
    }
    // All four action buttons report themselves as default buttons.
    for (QPushButton* b : {sw->SupportCopyBttn, sw->SupportEmailBttn, sw->ScreenshotBttn, sw->SupportCloseBttn})
        EXPECT_TRUE(b->isDefault()) << b->objectName().toStdString();
    // Tab in the issue field moves focus instead of inserting a tab character, so the focus chain
    // below can pass through the field.
    EXPECT_TRUE(sw->IssueFld->tabChangesFocus());
    EXPECT_TRUE(sw->StaticText2->alignment() & Qt::AlignRight);
    EXPECT_TRUE(sw->SupportStep1->font().bold());
    EXPECT_EQ(sw->SupportStep1->font().pixelSize(), 14);
    EXPECT_EQ(sw->NameFld->font().pixelSize(), 12);

    // Focus: the two page buttons, the five fields, then Copy, Email, Screenshot, Close.
    const QList<QWidget*> order = {sw->InstallFAQbttn, sw->GenSupportBttn, sw->NameFld,       sw->EmailFld,
                                   sw->ComputerOSFld,  sw->FirewallFld,    sw->IssueFld,      sw->SupportCopyBttn,
                                   sw->SupportEmailBttn, sw->ScreenshotBttn, sw->SupportCloseBttn};
    // Each widget's next tab stop must be the one after it in the list, which covers the whole
    // chain from the first page button to Close.
    for (int k = 0; k + 1 < order.size(); ++k) {
        EXPECT_EQ(aux::NextTabStop(order[k]), order[k + 1]) << order[k]->objectName().toStdString();
    }
}

TEST_F(SupportTest, CopyPutsTheFormOnTheClipboardByteForByte)
{
    // Before the first copy there is no about box; the copy is what creates it.
    ASSERT_FALSE(AboutBox::Exists());
    sw->SupportCopyBttn->click();
    // With every field empty, each label keeps its trailing space and every line ends in a lone
    // CR. A blank line separates the form from the reference block. The comparison is on UTF-8
    // bytes, so any change to the line endings would show.
    const QByteArray empty = "Name: \rEmail: \rOS: \rFirewall: \rIssue: \r\r"
                             "Quorvane Reference Information - Do Not Change: \r\r / 2022.07.04\r\r";
    EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8(), empty);
    // Copy leaves the palette on tab 1. The second copy, made with tab 2 selected, checks that
    // Copy moves the palette there rather than keeping the current tab.
    EXPECT_EQ(ControlWindow::Instance()->TabPanel->currentIndex(), 1); // left on "Options"

    // Reading the build code made the about box, shown at its place but not counted as shown.
    ASSERT_TRUE(AboutBox::Exists());
    EXPECT_TRUE(AboutBox::Existing()->isVisible());
    // The about box sits at (100, 100), yet VisibleStatusAW stays false, so the copy does not
    // record the box as opened by the user.
    EXPECT_EQ(AboutBox::Existing()->pos(), QPoint(100, 100));
    EXPECT_FALSE(ControlModule::VisibleStatusAW);

    // Texts stand as typed: blanks kept, the issue's line breaks inside it, nothing escaped.
    sw->NameFld->setText(QStringLiteral(" Ann Lee "));
    sw->EmailFld->setText(QStringLiteral("ann@example.org?subject=x&body=y"));
    sw->ComputerOSFld->setText(QStringLiteral("Debian 12 / X11"));
    sw->FirewallFld->setText(QStringLiteral("none"));
    // The issue's \n is copied as it is while the form's own line ends are CR. Tag-like text and
    // the accented letter pass through unchanged.
    sw->IssueFld->setPlainText(QStringLiteral("The grid jumps.\nThen it <b>vanishes</b> \u00e9"));
    ControlWindow::Instance()->TabPanel->setCurrentIndex(2);
    sw->SupportCopyBttn->click();
    const QString expected = QStringLiteral("Name:  Ann Lee ") + CR + "Email: ann@example.org?subject=x&body=y" + CR
                             + "OS: Debian 12 / X11" + CR + "Firewall: none" + CR
                             + "Issue: The grid jumps.\nThen it <b>vanishes</b> \u00e9" + CR + CR
                             + "Quorvane Reference Information - Do Not Change: " + CR + CR + " / 2022.07.04" + CR
                             + CR;
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected); // the second copy replaces the first
    EXPECT_EQ(ControlWindow::Instance()->TabPanel->currentIndex(), 1);
    // Copy opens no link.
    EXPECT_TRUE(dialogs.urls.empty());
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(SupportTest, LinksGoToTheSupportAddressAndTheMakersPages)
{
    sw->SupportEmailBttn->click();
    sw->InstallFAQbttn->click();
    sw->GenSupportBttn->click();
    // Links are recorded in the order the buttons were clicked: Email, User Guide, then General
    // Support.
    const std::vector<QString> expected = {QStringLiteral("mailto:support@quorvane.com"),
                                           QStringLiteral("https://www.quorvane.com/user-guide/"),
                                           QStringLiteral("https://www.quorvane.com/faq/")};
    EXPECT_EQ(dialogs.urls, expected);
    // The address in the Email link is the one step 7 names.
    EXPECT_TRUE(sw->SupportStep7->text().contains(qv::SupportMailAddress()));
}

TEST_F(SupportTest, MailLinksStayOneAddressWhateverTheyHold)
{
    // A plain address only gets the mailto: prefix.
    EXPECT_EQ(qv::MailLink(QStringLiteral("a.b@c.org")), QStringLiteral("mailto:a.b@c.org"));
    // Characters such as ?, =, &, CR, LF, colon and space are percent-encoded while @ and . stay,
    // so everything typed remains inside the address and adds no header or body.
    EXPECT_EQ(qv::MailLink(QStringLiteral("x@y.z?cc=evil@h.org&body=hi\r\nBcc: z")),
              QStringLiteral("mailto:x@y.z%3Fcc%3Devil@h.org%26body%3Dhi%0D%0ABcc%3A%20z"));
}

TEST_F(SupportTest, ScreenshotCapturesGridAndPaletteWithoutTheBorderBand)
{
    ControlWindow* cw = ControlWindow::Instance();
    MyOverlay& o = Overlay();
    // A border band of 20 of the light-only type, so the band is visibly drawn before the
    // screenshot.
    qv::SetText(cw->CWBorder, QStringLiteral("20"));
    qv::SetText(cw->CWBorderType, LanguageModule::WordLightOnly);
    ASSERT_EQ(ControlModule::BorderType, LanguageModule::WordLightOnly);
    platform::SetMainScreenScaleForTest(1.0);

    // Seen holds the state at the moment of the grab: the rectangle requested, the border type,
    // the palette tab, whether the overlay is visible, and the grey that MaskGrey reads at (2, 2)
    // inside the band.
    struct Seen {
        QRect rect;
        QString borderType;
        int tab = -1;
        bool overlayVisible = false;
        int bandGrey = -1;
    } seen;
    int grabs = 0;
    // The fake grab counts its calls and returns a picture of one solid colour, so the clipboard
    // image can be recognised afterwards.
    platform::SetScreenshotForTest([&](int l, int t, int w, int h) {
        ++grabs;
        seen = {QRect(l, t, w, h), ControlModule::BorderType, cw->TabPanel->currentIndex(), Overlay().Visible(),
                MaskGrey(2, 2)};
        QImage picture(w, h, QImage::Format_RGB32);
        picture.fill(qRgb(10, 200, 30));
        return picture;
    });

    // The palette keeps its own size (190 wide, less than 300 high); it is only moved.
    ASSERT_EQ(cw->width(), 190);
    ASSERT_LT(cw->height(), 300);
    // The rectangle taken is the bounding box of the overlay and the palette. For "apart", the
    // overlay spans 700 to 900 and 500 to 600 and the palette starts at (10, 20), giving 890 x
    // 580. For "overlapping", the overlay reaches 550 and 450, giving 540 x 430.
    struct Case {
        const char* what;
        QRect overlay;
        QPoint palette;
        QRect expected; // empty: the palette's own rectangle
    } cases[] = {
        {"apart", {700, 500, 200, 100}, {10, 20}, {10, 20, 890, 580}},
        {"overlay inside the palette", {30, 40, 60, 60}, {10, 20}, {}},
        {"palette inside the overlay", {0, 0, 900, 800}, {100, 100}, {0, 0, 900, 800}},
        {"overlapping", {150, 250, 400, 200}, {10, 20}, {10, 20, 540, 430}},
        {"palette right of and below", {50, 60, 100, 100}, {400, 500}, {50, 60, 540, 440 + cw->height()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The grid is set 40 smaller than the overlay, so with a band of 20 on each side the
        // overlay has exactly the case's size.
        qv::SetText(cw->CWGridWidth, QString::number(c.overlay.width() - 40)); // a band of 20 each side
        qv::SetText(cw->CWGridHeight, QString::number(c.overlay.height() - 40));
        o.Move(c.overlay.x(), c.overlay.y());
        ASSERT_EQ(QRect(o.Left(), o.Top(), o.Width(), o.Height()), c.overlay);
        cw->SetLeft(c.palette.x());
        cw->SetTop(c.palette.y());
        ASSERT_EQ(cw->geometry().topLeft(), c.palette);
        const QRect expected = c.expected.isEmpty() ? cw->geometry() : c.expected;
        // Tab 0, old clipboard text and a hidden overlay are set first, so each case shows the
        // capture switching to tab 1, showing the overlay and then restoring.
        cw->TabPanel->setCurrentIndex(0);
        QGuiApplication::clipboard()->setText(QStringLiteral("old"));
        o.SetVisible(false);
        const int band = MaskGrey(2, 2);
        ASSERT_LT(band, 255); // the border band is drawn before

        const int before = grabs;
        sw->ScreenshotBttn->click();
        ASSERT_EQ(grabs, before + 1);
        EXPECT_EQ(seen.rect, expected);
        // During the grab the border type is no border and the band pixel is white, so the band is
        // removed before the picture is taken.
        EXPECT_EQ(seen.borderType, LanguageModule::WordNoBorder);
        EXPECT_EQ(seen.tab, 1);
        EXPECT_TRUE(seen.overlayVisible);
        EXPECT_EQ(seen.bandGrey, 255); // no band in the picture taken

        // Afterwards: border type back and drawn, "Controls" tab, overlay still shown.
        EXPECT_EQ(ControlModule::BorderType, LanguageModule::WordLightOnly);
        EXPECT_EQ(MaskGrey(2, 2), band);
        // The palette tab comes back to 0, but the overlay stays shown even though it was hidden
        // before.
        EXPECT_EQ(cw->TabPanel->currentIndex(), 0);
        EXPECT_TRUE(o.Visible());
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(data->hasImage());
        EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).pixel(0, 0), qRgb(10, 200, 30));
        // The image replaces the old clipboard text instead of being added next to it.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
        EXPECT_TRUE(sw->isVisible());
    }

    // On a screen of scale 2 the rectangle is taken in device pixels.
    platform::SetMainScreenScaleForTest(2.0);
    qv::SetText(cw->CWGridWidth, QStringLiteral("160"));
    qv::SetText(cw->CWGridHeight, QStringLiteral("60"));
    o.Move(700, 500);
    cw->SetLeft(10);
    cw->SetTop(20);
    // The action is called directly, doing what the button's click does.
    sw->ScreenshotBttn_Action();
    EXPECT_EQ(seen.rect, QRect(20, 40, 1780, 1160));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(SupportTest, ScreenshotPutsEverythingBackWhenTheScreenCannotBeRead)
{
    ControlWindow* cw = ControlWindow::Instance();
    // When the border type is already no border, the capture has nothing to switch and keeps it as
    // it is.
    ControlModule::BorderType = LanguageModule::WordNoBorder; // already none: kept as it is
    // An empty QImage stands for a screen that cannot be read.
    platform::SetScreenshotForTest([](int, int, int, int) { return QImage(); });
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    sw->ScreenshotBttn->click();
    ASSERT_EQ(dialogs.messages.size(), 1u); // a failure is told, never passed as success
    EXPECT_EQ(ControlModule::BorderType, LanguageModule::WordNoBorder);
    EXPECT_EQ(cw->TabPanel->currentIndex(), 0);
    // The old text is cleared even though no image is placed on the clipboard.
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasImage());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());

    // An error in the middle of the capture: the border type and tab come back all the same.
    ControlModule::BorderType = LanguageModule::WordLineLight;
    // The thrown error ends up in unhandled, and the border type and tab are still put back.
    platform::SetScreenshotForTest([](int, int, int, int) -> QImage { throw std::runtime_error("no screen"); });
    sw->ScreenshotBttn->click();
    ASSERT_EQ(unhandled.size(), 1u);
    EXPECT_EQ(ControlModule::BorderType, LanguageModule::WordLineLight);
    EXPECT_EQ(cw->TabPanel->currentIndex(), 0);
}

TEST_F(SupportTest, CloseDiscardsTheFormAndEscapeCloses)
{
    sw->NameFld->setText(QStringLiteral("Ann"));
    sw->IssueFld->setPlainText(QStringLiteral("text"));
    // Close discards the window. After DeleteClosed it no longer exists, and the next Instance()
    // builds an empty form.
    sw->SupportCloseBttn->click();
    aux::DeleteClosed();
    EXPECT_FALSE(SupportWindow::Exists());
    SupportWindow* again = SupportWindow::Instance();
    EXPECT_TRUE(again->isVisible());
    EXPECT_TRUE(again->NameFld->text().isEmpty());
    EXPECT_TRUE(again->IssueFld->toPlainText().isEmpty());

    // Hiding keeps what was typed; Escape is the Close button.
    again->NameFld->setText(QStringLiteral("Bo"));
    // Hiding keeps the same window, so Instance() returns it with the typed name still there.
    again->hide();
    EXPECT_EQ(SupportWindow::Instance()->NameFld->text(), QStringLiteral("Bo"));
    again->show();
    again->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(again));
    QTest::keyClick(again, Qt::Key_Escape);
    aux::DeleteClosed();
    EXPECT_FALSE(SupportWindow::Exists());
}
