// The report window: its texts, controls, layout, lists, defaults and timers.
#include "ReporterSupport.h"

#include "reporter/SystemInfo.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>

TEST(ReporterTexts, EnglishDefaultsByteForByte)
{
    using F = QString (*)(const QString&);
    // Each text function, called with an empty argument, must return its English default byte for
    // byte. Spelling, capitals and trailing spaces, such as the one at the end of the exception
    // reason, are all part of what is checked.
    const std::pair<F, const char*> texts[] = {
        {&BugReporter::kBugReporterTitle, "BugReporter"},
        {&BugReporter::kNameLabel, "Your name:"},
        {&BugReporter::kEmailLabel, "Your email address:"},
        {&BugReporter::kClassificationApplicationFreezed, "Application freezed"},
        {&BugReporter::kClassificationBug, "Bug"},
        {&BugReporter::kClassificationCrash, "Crash"},
        {&BugReporter::kClassificationDataLoss, "Data loss"},
        {&BugReporter::kClassificationFeatureOrder, "Feature Order"},
        {&BugReporter::kClassificationFeatureRequest, "Feature Request"},
        {&BugReporter::kClassificationImportantBug, "Important bug"},
        {&BugReporter::kClassificationNotSet, "Not set"},
        {&BugReporter::kClassificationPerformance, "Performance"},
        {&BugReporter::kClassificationSecurityProblem, "Security problem"},
        {&BugReporter::kClassificationUsability, "Usability"},
        {&BugReporter::kClassificationUserInterface, "User interface"},
        {&BugReporter::kClassificationWish, "Wish"},
        {&BugReporter::kCompanyLabel, "Your Company:"},
        {&BugReporter::kFeatureRequest, "Your feature request:"},
        {&BugReporter::kProduct, "Product:"},
        {&BugReporter::kReproduce, "Steps to reproduce:"},
        {&BugReporter::kCancel, "Cancel"},
        {&BugReporter::kSend, "Send"},
        {&BugReporter::kSave, "Save..."},
        {&BugReporter::kTabPanelDescription, "Description"},
        {&BugReporter::kTabPanelYourDetails, "Your details"},
        {&BugReporter::kquitLabel, "Quit"},
        {&BugReporter::kContinueLabel, "Continue"},
        {&BugReporter::kContinueQuestion, "The application had an error. Do you want to quit or do you want to continue?"},
        {&BugReporter::kContinueExplanation,
         "If you continue the application may not work correctly as the current state may be undefined."},
        {&BugReporter::kFailedToCreateTextFile, "Failed to create text file."},
        {&BugReporter::kFileSaved, "The file was saved. Please email it to %. Thank you."},
        {&BugReporter::kDescription, "Description:"},
        {&BugReporter::kClassification, "Classification:"},
        {&BugReporter::kInternetTrouble,
         "There is a problem with the internet connection. You can now save the report and send it manually by email."},
        {&BugReporter::kReasonCrash, "This application crashed recently. You can send a bug report to us so we can fix it:"},
        {&BugReporter::kReasonBugReport, "Please enter your bug report in this form:"},
        {&BugReporter::kReasonException,
         "This application has produced an error. Please fill this form so we can locate the bug and fix it: "},
        {&BugReporter::kReasonFeature, "Please enter your feature request here:"},
        {&BugReporter::kComputer, "Your Computer:"},
        {&BugReporter::kCommentLabel, "Comments:"},
    };
    for (const auto& [text, english] : texts)
        EXPECT_EQ(text(QString()).toUtf8(), QByteArray(english));
}

namespace {
// A catalogue of the platform's language that knows one key.
class OneKeyCatalogue : public QTranslator {
public:
    // Answers only the send key under the BugReporter context. Every other lookup gets an empty
    // string, and kCancel must then still give its English text.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) == "BugReporter" && QByteArray(source) == "BugReporter.kSend")
            return QStringLiteral("Senden");
        return QString();
    }
    // Reports that it holds entries even though no catalogue file was loaded into it.
    bool isEmpty() const override { return false; }
};
} // namespace

TEST(ReporterTexts, AskTheLookupAfreshEveryTime)
{
    // The text functions must ask the installed translators on each call. The same kSend gives
    // German while the catalogue is installed and English again once it is removed, so no answer
    // is kept between calls.
    OneKeyCatalogue catalogue;
    QCoreApplication::installTranslator(&catalogue);
    EXPECT_EQ(BugReporter::kSend(), QStringLiteral("Senden"));
    EXPECT_EQ(BugReporter::kCancel(), QStringLiteral("Cancel"));
    QCoreApplication::removeTranslator(&catalogue);
    EXPECT_EQ(BugReporter::kSend(), QStringLiteral("Send"));
}

class ReportWindow : public ReporterTest {};

TEST_F(ReportWindow, ControlsByNameKindAndText)
{
    // A fresh window must be hidden and titled, sized between 600 by 500 and 32000 by 32000, and
    // have its labels, buttons, edits and two tab pages found by object name.
    BugReporter w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("BugReporter"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.minimumSize(), QSize(600, 500));
    EXPECT_EQ(w.maximumSize(), QSize(32000, 32000));
    const std::pair<const char*, const char*> labels[] = {
        {"StaticText4", "Description:"},   {"StepLabel", "Steps to reproduce:"}, {"Reason", "Reason..."},
        {"LabelName", "Your name:"},       {"LabelCompany", "Your Company:"},    {"LabelEmail", "Your email address:"},
        {"LabelComputer", "Your Computer:"}, {"LabelProduct", "Product:"},       {"LabelClassification", "Classification:"},
        {"LabelComment", "Comments:"},     {"Status", ""},
    };
    for (const auto& [name, text] : labels) {
        auto* label = w.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), QString::fromUtf8(text)) << name;
    }
    EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("SendButton"))->text(), QStringLiteral("Send"));
    EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("CancelButton"))->text(), QStringLiteral("Cancel"));
    // Each multi-line area starts empty and lets Tab move focus instead of inserting a tab. It
    // always shows a vertical scroll bar but never a horizontal one.
    for (const char* name : {"iDescription", "iSteps", "iComment"}) {
        auto* area = w.findChild<QPlainTextEdit*>(QString::fromLatin1(name));
        ASSERT_NE(area, nullptr) << name;
        EXPECT_TRUE(area->toPlainText().isEmpty());
        EXPECT_TRUE(area->tabChangesFocus());
        EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
    for (const char* name : {"iName", "iCompany", "iEmail", "iComputer", "iProduct"})
        EXPECT_NE(w.findChild<QLineEdit*>(QString::fromLatin1(name)), nullptr) << name;
    // The classification box stays empty until one of the SetClassification calls fills it.
    EXPECT_EQ(w.iClassification->count(), 0);
    EXPECT_EQ(w.Tab->count(), 2);
    EXPECT_EQ(w.Tab->tabText(0), QStringLiteral("Description"));
    EXPECT_EQ(w.Tab->tabText(1), QStringLiteral("Your details"));
    EXPECT_EQ(w.Tab->currentIndex(), 0);
    // Page 1 holds the description side, page 2 the personal details.
    for (QWidget* c : std::initializer_list<QWidget*> {w.iDescription, w.StaticText4, w.StepLabel, w.iSteps, w.Reason})
        EXPECT_EQ(c->parentWidget(), w.Tab->widget(0)) << c->objectName().toStdString();
    for (QWidget* c : std::initializer_list<QWidget*> {w.iName, w.iComment, w.iClassification, w.LabelProduct})
        EXPECT_EQ(c->parentWidget(), w.Tab->widget(1)) << c->objectName().toStdString();
    // A repeating 500 ms timer runs from construction.
    EXPECT_EQ(w.Timer1->interval(), 500);
    EXPECT_TRUE(w.Timer1->isActive());
    EXPECT_FALSE(w.Timer1->isSingleShot());
    EXPECT_EQ(w.sock->objectName(), QStringLiteral("sock"));
}

TEST_F(ReportWindow, FieldDefaultsAndPresets)
{
    {
        // The name and computer fields come from the system-info helpers and the product from the
        // long version text. Company and email start empty and editable.
        BugReporter w;
        EXPECT_EQ(w.iName->text(), reporter::UserName());
        EXPECT_FALSE(w.iName->text().isEmpty());
        EXPECT_EQ(w.iComputer->text(), reporter::ComputerName());
        EXPECT_EQ(w.iProduct->text(), QStringLiteral("2022")); // the long version text
        EXPECT_TRUE(w.iCompany->text().isEmpty());
        EXPECT_FALSE(w.iCompany->isReadOnly());
        EXPECT_TRUE(w.iEmail->text().isEmpty());
        EXPECT_FALSE(w.iEmail->isReadOnly());
    }
    // The presets are static and apply to windows made afterwards. The second argument decides
    // read-only: true for the company and false for the email here.
    BugReporter::SetCompanyName(QStringLiteral("Firm"), true);
    BugReporter::SetEmailAddress(QStringLiteral("a@b.test"), false);
    BugReporter w;
    EXPECT_EQ(w.iCompany->text(), QStringLiteral("Firm"));
    EXPECT_TRUE(w.iCompany->isReadOnly());
    EXPECT_EQ(w.iEmail->text(), QStringLiteral("a@b.test"));
    EXPECT_FALSE(w.iEmail->isReadOnly());
}

namespace {
QRect inWindow(const BugReporter& w, const QWidget* c)
{
    // Maps the control's top-left corner into window coordinates and keeps its size, so controls
    // nested in tab pages compare against one window-wide table.
    return QRect(c->mapTo(&w, QPoint(0, 0)), c->size());
}
} // namespace

TEST_F(ReportWindow, LayoutAtDesignSizeAndWhenGrown)
{
    // At the design size of 600 by 500, every control sits at a fixed place. When the window grows
    // by 200 each way, the tab, description and comment stretch, the steps move down, the buttons
    // move right and down, and the status and the labels stay put.
    BugReporter w;
    w.show();
    QCoreApplication::processEvents();
    const std::pair<QWidget*, QRect> design[] = {
        {w.Status, {20, 460, 346, 20}},       {w.SendButton, {485, 460, 95, 20}},   {w.CancelButton, {378, 460, 95, 20}},
        {w.Tab, {20, 14, 560, 434}},          {w.iDescription, {40, 134, 520, 136}}, {w.StaticText4, {40, 102, 520, 20}},
        {w.StepLabel, {40, 282, 520, 20}},    {w.iSteps, {40, 314, 520, 117}},      {w.Reason, {40, 55, 520, 35}},
        {w.iName, {187, 55, 373, 22}},        {w.LabelName, {40, 57, 135, 20}},     {w.iComment, {187, 254, 373, 177}},
        {w.iClassification, {187, 221, 373, 20}}, {w.LabelComment, {40, 255, 135, 20}},
    };
    for (const auto& [control, rect] : design)
        EXPECT_EQ(inWindow(w, control), rect) << control->objectName().toStdString();

    w.resize(800, 700); // 200 wider, 200 taller
    QCoreApplication::processEvents();
    // Page 2 is made current so that its controls are visible when measured.
    w.Tab->setCurrentIndex(1);
    QCoreApplication::processEvents();
    // For example, the description grows from 136 to 336 high, while the steps box keeps its 117
    // and moves down from 314 to 514.
    const std::pair<QWidget*, QRect> grown[] = {
        {w.Status, {20, 460, 346, 20}},       {w.SendButton, {685, 660, 95, 20}},   {w.CancelButton, {578, 660, 95, 20}},
        {w.Tab, {20, 14, 760, 634}},          {w.iDescription, {40, 134, 720, 336}}, {w.StaticText4, {40, 102, 720, 20}},
        {w.StepLabel, {40, 482, 720, 20}},    {w.iSteps, {40, 514, 720, 117}},      {w.Reason, {40, 55, 720, 35}},
        {w.iName, {187, 55, 573, 22}},        {w.LabelName, {40, 57, 135, 20}},     {w.iComment, {187, 254, 573, 377}},
        {w.iClassification, {187, 221, 573, 20}}, {w.LabelComment, {40, 255, 135, 20}},
    };
    for (const auto& [control, rect] : grown)
        EXPECT_EQ(inWindow(w, control), rect) << control->objectName().toStdString();

    // Asking for less than the minimum leaves the window at 600 by 500.
    w.resize(300, 200);
    EXPECT_EQ(w.size(), QSize(600, 500));
    w.hide();
}

TEST_F(ReportWindow, ClassificationLists)
{
    // The bug list and the feature list each start with an empty row. The bug list selects that
    // row; the feature list selects nothing.
    BugReporter bug;
    bug.SetClassificationBugReport();
    QStringList rows;
    for (int i = 0; i < bug.iClassification->count(); ++i)
        rows << bug.iClassification->itemText(i);
    EXPECT_EQ(rows, QStringList({"", "Not set", "Crash", "Application freezed", "Data loss", "Security problem",
                                 "Performance", "User interface", "Usability", "Bug", "Important bug"}));
    EXPECT_EQ(bug.iClassification->currentIndex(), 0);

    BugReporter wish;
    wish.SetClassificationFeatureRequest();
    rows.clear();
    for (int i = 0; i < wish.iClassification->count(); ++i)
        rows << wish.iClassification->itemText(i);
    EXPECT_EQ(rows, QStringList({"", "Wish", "Feature Request", "Feature Order"}));
    EXPECT_EQ(wish.iClassification->currentIndex(), -1);
    // With no row selected, the report still writes the label and its trailing space, with nothing
    // after it.
    EXPECT_EQ(wish.MakeReport().value(6), QStringLiteral("Classification: "));
}

TEST_F(ReportWindow, FeatureRequestNarrowsTheForm)
{
    BugReporter w;
    // DisableSteps hides the steps label and box and fills the box with n/a, so the report still
    // carries a steps entry. The description then takes the freed height, growing from 136 to 269.
    w.DisableSteps();
    w.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.StepLabel->isHidden());
    EXPECT_TRUE(w.iSteps->isHidden());
    EXPECT_EQ(w.iSteps->toPlainText(), QStringLiteral("n/a"));
    EXPECT_EQ(inWindow(w, w.iDescription), QRect(40, 134, 520, 269));
    const QStringList report = w.MakeReport();
    EXPECT_EQ(report.value(report.indexOf(QStringLiteral("Steps:")) + 1), QStringLiteral("n/a"));
    // Writing "n/a" counts as an edit of the steps: no automatic send for a wish.
    EXPECT_FALSE(w.AutoSendTimer->isActive());
    w.hide();
}

TEST_F(ReportWindow, AutomaticSendArmedOnceAndStoppedByTheUser)
{
    // The one-minute, single-shot automatic send starts with the window. It stops at the first key
    // in the description or the steps, or at a change of tab page.
    const std::function<void(BugReporter&)> stoppers[] = {
        [](BugReporter& w) { QTest::keyClick(w.iDescription, Qt::Key_A); },
        [](BugReporter& w) { QTest::keyClick(w.iSteps, Qt::Key_B); },
        [](BugReporter& w) { w.Tab->setCurrentIndex(1); },
    };
    for (const auto& stop : stoppers) {
        BugReporter w;
        EXPECT_TRUE(w.AutoSendTimer->isActive());
        EXPECT_TRUE(w.AutoSendTimer->isSingleShot());
        EXPECT_EQ(w.AutoSendTimer->interval(), 60000);
        stop(w);
        EXPECT_FALSE(w.AutoSendTimer->isActive());
    }
    // Edits on the details page, the comment and the classification do not stop it.
    BugReporter w;
    QTest::keyClick(w.iComment, Qt::Key_C);
    QTest::keyClick(w.iName, Qt::Key_D);
    EXPECT_TRUE(w.AutoSendTimer->isActive());
}

TEST_F(ReportWindow, CancelEscapeAndCloseSendNothing)
{
    // Cancel, Escape and closing the window all reject it, with no post, no save dialog and no
    // message.
    LoopbackEndpoint endpoint;
    UseEndpoint(endpoint.url(), 5);
    // A path that cannot be written makes any save that did happen show a failure message, which
    // the final check would catch.
    dialogs.savePath = QStringLiteral("/nonexistent/never.txt");
    const std::function<void(BugReporter&)> closers[] = {
        [](BugReporter& w) { w.CancelButton->click(); },
        [](BugReporter& w) { QTest::keyClick(&w, Qt::Key_Escape); },
        [](BugReporter& w) { w.close(); },
    };
    for (const auto& closeIt : closers) {
        auto w = MakeWindow();
        w->show();
        QCoreApplication::processEvents();
        closeIt(*w);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->result(), QDialog::Rejected);
    }
    QTest::qWait(50);
    EXPECT_EQ(endpoint.requests(), 0);
    EXPECT_TRUE(dialogs.saveSuggestions.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ReportWindow, ReportReadsTheWindowAsItIsNow)
{
    // MakeReport reads the controls at the time of the call. Reason, name and classification sit
    // at fixed rows, the description is split at its line breaks, and the lines after Details:
    // come last.
    auto w = MakeWindow();
    w->Reason->setText(QStringLiteral("Why"));
    w->iName->setText(QStringLiteral("Ana"));
    // In the list this window holds, row 2 is Crash.
    w->iClassification->setCurrentIndex(2);
    w->iDescription->setPlainText(QStringLiteral("It broke\r\nagain"));
    w->iComment->setPlainText(QStringLiteral("Ünïcode ✓"));
    const QStringList report = w->MakeReport();
    EXPECT_EQ(report.mid(0, 2), QStringList({"Reason: Why", "Name: Ana"}));
    EXPECT_EQ(report.value(6), QStringLiteral("Classification: Crash"));
    // The CRLF in the description splits it into two report lines after the Description: header at
    // row 8.
    EXPECT_EQ(report.mid(8, 3), QStringList({"Description:", "It broke", "again"}));
    EXPECT_TRUE(report.contains(QStringLiteral("Ünïcode ✓")));
    // After Details: come two detail lines and then one empty line.
    EXPECT_EQ(report.mid(report.indexOf(QStringLiteral("Details:")) + 1), QStringList({"detail one", "detail two", ""}));
}
