#include "LanguageSupport.h"

#include "app/ControlModule.h"
#include "localisation/LanguageModule.h"
#include "localisation/LanguageTable.h"
#include "menubar/CWMenu.h"
#include "util/Fault.h"
#include "util/Notify.h"
#include "windows/DataWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <memory>

using namespace LanguageModule;

namespace {
// A window of its own class, standing for one that a table reaches.
class LocalisationProbe : public QWidget {
    Q_OBJECT
public:
    LocalisationProbe()
        : QWidget(nullptr, Qt::Window)
    {
        for (const char* name : {"First", "Second"}) {
            auto* label = new QLabel(QStringLiteral("design"), this);
            label->setObjectName(QString::fromLatin1(name));
        }
    }
};

const char* kProbeTable = R"({"language": "Probe", "steps": [
    ["LocalisationProbe", "title", "Probe title"],
    ["LocalisationProbe.First", "text", "one"],
    ["LocalisationProbe.Missing", "text", "never"],
    ["LocalisationProbe.Second", "text", "two"]]})";

QList<QWidget*> windowsNow()
{
    QList<QWidget*> list;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!qobject_cast<QMenu*>(w))
            list.append(w);
    return list;
}
} // namespace

// The language name is stored before anything that can fail; a missing menu item stops
// the switch at its step, with the steps before it done and none after it.
TEST_F(LanguageTest, MissingMenuItemStopsTheSwitchAtItsStep)
{
    delete MenuItem(QStringLiteral("ImagePrint"));
    LanguageSetting = QStringLiteral("German");
    EXPECT_THROW(LanguageEnglish(), qv::NilObjectException);
    EXPECT_EQ(LanguageSetting, QStringLiteral("English"));
    EXPECT_EQ(MenuItem(QStringLiteral("FileMenu"))->text(), QStringLiteral("File"));          // step before
    EXPECT_EQ(MenuItem(QStringLiteral("Reset"))->text(), QStringLiteral("Reset to Default Settings"));  // after
    EXPECT_EQ(WordInward, QStringLiteral("Inward"));
    EXPECT_EQ(RowsOf(ListOf("CWProgressionH")), QStringList({"Inward", "Outward"}));
}

// A window that does not exist is no error; a control missing in one that does exist
// raises the nil-object fault at that step and the earlier texts stay.
TEST_F(LanguageTest, MissingControlInExistingWindowFaultsAtItsStep)
{
    const LanguageTable table = ParseTable(kProbeTable);
    EXPECT_NO_THROW(RunTable(table));  // no probe window: nothing to write
    EXPECT_EQ(LanguageSetting, QStringLiteral("Probe"));

    auto probe = std::make_unique<LocalisationProbe>();
    EXPECT_THROW(RunTable(table), qv::NilObjectException);
    EXPECT_EQ(probe->windowTitle(), QStringLiteral("Probe title"));
    EXPECT_EQ(probe->findChild<QLabel*>("First")->text(), QStringLiteral("one"));
    EXPECT_EQ(probe->findChild<QLabel*>("Second")->text(), QStringLiteral("design"));
}

// Unknown names change nothing; the settings reader's entry point reports whether a table ran.
TEST_F(LanguageTest, UnknownLanguageNameChangesNothing)
{
    const QString fileText = MenuItem(QStringLiteral("FileMenu"))->text();
    EXPECT_FALSE(ApplyLanguage(QStringLiteral("Klingon")));
    EXPECT_TRUE(LanguageSetting.isEmpty());

    LanguageSetting = QStringLiteral("Klingon");
    const QList<QWidget*> before = windowsNow();
    EXPECT_NO_THROW(Language1SetWindow());
    EXPECT_EQ(LanguageSetting, QStringLiteral("Klingon"));
    EXPECT_EQ(MenuItem(QStringLiteral("FileMenu"))->text(), fileText);
    EXPECT_EQ(WordInward, QStringLiteral("Inward"));
    EXPECT_EQ(windowsNow(), before);

    // The stored name is compared ignoring case and comes back as the table names it.
    LanguageSetting = QStringLiteral("english");
    Language1SetWindow();
    EXPECT_EQ(LanguageSetting, QStringLiteral("English"));
    EXPECT_EQ(WordInward, QStringLiteral("In"));
    EXPECT_TRUE(ApplyLanguage(QStringLiteral("ENGLISH")));
}

// Re-applying the language creates, shows and hides no window.
TEST_F(LanguageTest, ReapplyingTouchesOnlyWindowsThatExist)
{
    DataWindow* dw = DataWindow::Instance();
    dw->show();
    const QList<QWidget*> before = windowsNow();
    LanguageSetting = QStringLiteral("English");
    Language1SetWindow();
    EXPECT_EQ(windowsNow(), before);
    EXPECT_TRUE(dw->isVisible());
    EXPECT_EQ(dw->windowTitle(), QStringLiteral("XY Coordinates"));
}

// A window created after a switch takes from ApplyToWindow the same texts the switch
// wrote into its predecessor.
TEST_F(LanguageTest, NewWindowTakesTheTextsOfAFullSwitch)
{
    const LanguageTable& english = *FindTable(QStringLiteral("English"));
    LanguageEnglish();
    std::map<QString, QString> afterSwitch;
    for (const LanguageStep& s : english.steps)
        if (s.owner == QLatin1String("DataWindow"))
            afterSwitch[s.name + u'/' + s.property] = Shown(s).value_or(QStringLiteral("<absent>"));

    // A data window made after the switch takes the same texts as it opens.
    delete DataWindow::Existing();
    DataWindow* fresh = DataWindow::Instance();
    ASSERT_TRUE(fresh);
    for (const LanguageStep& s : english.steps) {
        if (s.owner == QLatin1String("DataWindow")) {
            EXPECT_EQ(Shown(s).value_or(QString()), afterSwitch[s.name + u'/' + s.property])
                << s.name.toStdString() << " " << s.property.toStdString();
        }
    }

    // While no table's language is in force, a new window keeps its design texts.
    auto probe = std::make_unique<LocalisationProbe>();
    LanguageSetting.clear();
    ApplyToWindow(probe.get());
    EXPECT_EQ(probe->findChild<QLabel*>("First")->text(), QStringLiteral("design"));
}

// The data window's unit is kept as a word; it follows the switch, so the coordinate
// lists do not go blank.
TEST_F(LanguageTest, DataWindowUnitFollowsTheSwitch)
{
    struct Case {
        int button;
        const char* before;
        const char* after;
    } cases[] = {{1, "Prozent", "Percent"}, {0, "Pixel", "Pixels"}};
    DataWindow* dw = DataWindow::Existing();
    ASSERT_TRUE(dw);
    for (const Case& c : cases) {
        RestoreDefaultWords();
        dw->SelectDisplayMode(c.button);
        ASSERT_EQ(dw->DisplayChoice, QString::fromLatin1(c.before));
        LanguageEnglish();
        EXPECT_EQ(dw->DisplayChoice, QString::fromLatin1(c.after));
        EXPECT_FALSE(dw->DWCoordinatesY->text().isEmpty()) << c.after;
        EXPECT_FALSE(dw->DWCoordinatesX->text().isEmpty()) << c.after;
    }
}

#include "Switch_test.moc"
