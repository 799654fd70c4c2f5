/*
 * Checks the shipped English language table and what applying it does to the live windows and menu
 * bar. The plain tests read the table through FindTable, compare its steps with fixed counts, and
 * feed malformed JSON to ParseTable. The LanguageTest cases check several things: every menu step
 * names an item sitting in its menu, each target shows the table's last text for it after English
 * is applied, and the two state items follow grid visibility and lock state. Each fixture case
 * ends by expecting the fixture's unhandled list to be empty.
 */
#include "LanguageSupport.h"

#include "app/ControlModule.h"
#include "localisation/LanguageModule.h"
#include "localisation/LanguageTable.h"
#include "menubar/CWMenu.h"
#include "overlay/MyOverlay.h"
#include "util/Fault.h"

#include <QAction>
#include <QMap>
#include <QMenu>
#include <QSet>
#include <map>

using namespace LanguageModule;

namespace {
// Throws instead of returning null, so a missing table fails the calling test with a message
// rather than crashing on dereference.
const LanguageTable& english()
{
    const LanguageTable* t = FindTable(QStringLiteral("English"));
    if (!t)
        throw std::runtime_error("no English table");
    return *t;
}

QString key(const LanguageStep& s)
{
    // text.on / text.off write the same text property of a menu item.
    const QString prop = s.property.startsWith(QLatin1String("text.")) ? QStringLiteral("text") : s.property;
    // Both state texts of an item share one key, so "CWMenu.GridLock" with "text.off" gives
    // "CWMenu.GridLock/text". A window title step has an empty name and gives "DataWindow./title".
    return s.owner + u'.' + s.name + u'/' + prop;
}
} // namespace

// The table is the one the program ships: its size and reach are those of the design.
TEST(EnglishTableData, StepsAndTargetsHaveTheirCounts)
{
    const LanguageTable& t = english();
    EXPECT_EQ(t.language, QStringLiteral("English"));
    // 376 steps less the language name and the closing rebuild, which the engine adds.
    EXPECT_EQ(t.steps.size(), 374);

    // Controls are keyed "Owner.Name", so the same control name in two windows counts twice.
    QSet<QString> menuItems, words, controls, windows;
    QMap<QString, int> controlsPerWindow;
    int menuSteps = 0, initialSteps = 0, helpTags = 0, titles = 0;
    for (const LanguageStep& s : t.steps) {
        if (s.owner == QLatin1String("CWMenu")) {
            menuItems.insert(s.name);
            ++menuSteps;
        } else if (s.owner == QLatin1String("LanguageModule")) {
            words.insert(s.name);
        } else {
            windows.insert(s.owner);
            // A title step counts toward titles but not toward controls.
            if (s.name.isEmpty())
                ++titles;
            else if (!controls.contains(s.owner + u'.' + s.name)) {
                controls.insert(s.owner + u'.' + s.name);
                ++controlsPerWindow[s.owner];
            }
            // Only window steps are counted here; menu and word steps never reach this branch.
            initialSteps += s.property == QLatin1String("initial");
            helpTags += s.property == QLatin1String("helptag");
        }
    }
    EXPECT_EQ(menuSteps, 87);
    // 87 steps over 85 distinct items means two steps name an item that an earlier step already
    // named.
    EXPECT_EQ(menuItems.size(), 85);
    EXPECT_EQ(words.size(), 78);
    EXPECT_EQ(controls.size(), 124);
    // The five per-window counts, 78 + 8 + 33 + 1 + 4, add up to 124, so the sixth window enters
    // windows only through a title step.
    EXPECT_EQ(controlsPerWindow.value("ControlWindow"), 78);
    EXPECT_EQ(controlsPerWindow.value("DataWindow"), 8);
    EXPECT_EQ(controlsPerWindow.value("PaletteWindow"), 33);
    EXPECT_EQ(controlsPerWindow.value("ZoomWindow"), 1);
    EXPECT_EQ(controlsPerWindow.value("AboutBox"), 4);
    EXPECT_EQ(windows.size(), 6);
    EXPECT_EQ(titles, 4);
    EXPECT_EQ(initialSteps, 53);
    EXPECT_EQ(helpTags, 85);
    // No table writes these words; they read the same in every language.
    for (const char* w : {"Word11", "WordDigital16x10", "WordPentagon", "WordPriceTime", "WordFace", "WordGrid",
                          "WordAOTOn", "WordAOTOff"})
        EXPECT_FALSE(words.contains(QLatin1String(w))) << w;
    // Texts are data, kept exactly: the zoom label ends in one blank.
    bool zoom = false;
    // Only the comparison for the last ZoomFactorText step survives the loop, so that last step
    // must carry the text with its trailing blank.
    for (const LanguageStep& s : t.steps)
        if (s.name == QLatin1String("ZoomFactorText"))
            zoom = s.text == QStringLiteral("Enter the Zoom Factor % ");
    EXPECT_TRUE(zoom);
}

TEST(EnglishTableData, MalformedTablesAreRefused)
{
    // Each entry must make ParseTable throw TableError.
    const char* bad[] = {
        "not json",
        R"({"steps": []})",                                                        // no language name
        R"({"language": "X", "steps": [["CWMenu.FileMenu", "text"]]})",            // not three fields
        R"({"language": "X", "steps": [["CWMenu.FileMenu", "helptag", "a"]]})",    // menu takes only text
        R"({"language": "X", "steps": [["CWMenu.FileMenu", "text.on", "a"]]})",    // no state
        R"({"language": "X", "steps": [["LanguageModule.WordNope", "word", "a"]]})",
        R"({"language": "X", "steps": [["DataWindow", "helptag", "a"]]})",         // window takes its title
        R"({"language": "X", "steps": [["DataWindow.DWWidthText", "colour", "a"]]})",
    };
    for (const char* json : bad)
        EXPECT_THROW(ParseTable(QByteArray(json)), TableError) << json;
    // GridLock is a state item, so "text.on" is accepted here, while the same property on FileMenu
    // above is refused.
    EXPECT_NO_THROW(ParseTable(R"({"language": "X", "steps": [["CWMenu.GridLock", "text.on", "a"]]})"));
}

// Every menu item the table names is built under its name in its menu, with the
// language items at the end of the Help menu.
TEST_F(LanguageTest, MenuBarHoldsEveryNamedItemInItsMenu)
{
    // The map is keyed by const char*, so it is ordered by pointer value. That order does not
    // matter, because each entry is checked on its own.
    const std::map<const char*, QStringList> parents = {
        {"FileMenu", {"ImageSave", "ImageCopy", "ImagePrint", "SettingsSave", "SettingsOpen", "DefaultSave", "Reset",
                      "DefaultDelete", "DataWindowOpen", "PaletteWindowOpen", "CWMinimize", "FileQuit"}},
        {"ViewMenu", {"ViewPhiGrid", "ViewPhiCircles", "ViewPhiOvals", "ViewGoldenRectangle", "ViewSpirals",
                      "ViewTriangles", "ViewPentagons", "ViewDiagonals", "ViewFibonacci", "ViewSquares",
                      "ViewRectangles", "ViewRuleofThirds", "ViewFace", "ViewPriceTime", "ViewLevinDentalGrid",
                      "ViewBorder", "ViewOrientation", "AspectRatioMenu", "AlwaysOnTop", "GridVisible", "GridLock",
                      "ViewZoom"}},
        {"ViewPhiGrid", {"PhiGridPhi1Inwardby618", "PhiGridPhiGrid1Outwardby1618"}},
        {"ViewPhiCircles", {"PhiCirclesCentered", "PhiCirclesSides"}},
        {"ViewPhiOvals", {"PhiOvalsCentered", "PhiOvalsSides"}},
        {"ViewGoldenRectangle", {"GoldenRectangleLandscape", "GoldenRectanglePortrait"}},
        {"ViewSpirals", {"SpiralsUpperLeftL", "SpiralsUpperRightL", "SpiralsLowerLeftL", "SpiralsLowerRightL",
                         "SpiralsUpperLeftP", "SpiralsUpperRightP", "SpiralsLowerLeftP", "SpiralsLowerRightP"}},
        {"ViewTriangles", {"ViewTriangleInside", "ViewTriangleOutside"}},
        {"ViewPentagons", {"ViewPentagon", "ViewPentagram"}},
        {"ViewDiagonals", {"DiagonalsNone"}},
        {"ViewLevinDentalGrid", {"Levin0LineLeft", "Levin0LineRight", "Levin0LineCenter", "Levin1LineLeft",
                                 "Levin1LineRight", "Levin1LineCenter", "Levin2LineLeft", "Levin2LineRight",
                                 "Levin2LineCenter"}},
        {"ViewBorder", {"BorderPixels0", "BorderPixels50", "BorderPixels100", "BorderPixels150",
                        "BorderPixelsPhiGrid", "BorderPixelsPhiBorder", "BorderSizeAdvanced"}},
        {"ViewOrientation", {"OrientationLandscape", "OrientationPortrait"}},
        {"AspectRatioMenu", {"AspectVariable", "AspectRatioPhi", "AspectRatio1", "AspectRatioAdvanced"}},
        {"HelpMenu", {"HelpAbout", "HelpQuickStart", "HelpOnline", "HelpSupport", "HelpHomePage", "LanguageEnglish",
                      "LanguageGermanDeutsch", "LanguageSpanishEspanol", "LanguageFrenchFrancais",
                      "LanguageItalianItaliano", "LanguageHungarianMagyar", "LanguagePolishPolski",
                      "LanguagePortuguesePortugues", "LanguageRussian", "LanguageTurkish", "LanguageArabic",
                      "LanguageHindi", "LanguageChinese", "LanguageKorean"}},
    };
    QSet<QString> placed;
    for (const auto& [parent, children] : parents) {
        QAction* menuItem = MenuItem(QString::fromLatin1(parent));
        // ASSERT stops the test here, because menu() is dereferenced on the next line.
        ASSERT_TRUE(menuItem && menuItem->menu()) << parent;
        const QList<QAction*> inMenu = menuItem->menu()->actions();
        for (const QString& child : children) {
            QAction* item = MenuItem(child);
            ASSERT_TRUE(item) << child.toStdString();
            // contains compares QAction pointers, so the item found by name must be the very
            // action inside the menu.
            EXPECT_TRUE(inMenu.contains(item)) << child.toStdString() << " not in " << parent;
            placed.insert(child);
        }
    }
    // The three menus themselves sit on the bar.
    for (const char* top : {"FileMenu", "ViewMenu", "HelpMenu"}) {
        EXPECT_TRUE(CWMenuBar()->actions().contains(MenuItem(QString::fromLatin1(top)))) << top;
        placed.insert(QString::fromLatin1(top));
    }
    // Only this direction is required: placed may also hold items that no table step names, such
    // as the language items.
    for (const LanguageStep& s : english().steps) {
        if (s.owner == QLatin1String("CWMenu")) {
            EXPECT_TRUE(placed.contains(s.name)) << s.name.toStdString();
        }
    }
    EXPECT_FALSE(MenuItem(QStringLiteral("LanguageKorean"))->icon().isNull());
    // The item exists but is not visible.
    EXPECT_FALSE(MenuItem(QStringLiteral("AlwaysOnTop"))->isVisible());
}

// Applying English sets every target the table names in the windows that exist: each
// holds the table's last text for it, and none keeps its design text.
TEST_F(LanguageTest, EnglishReachesEveryTargetOfTheLiveWindows)
{
    const LanguageTable& t = english();
    // last keeps, per key, the step that should win for the current grid state. before holds what
    // each existing target showed before English was applied, so the texts that actually change
    // can be counted.
    std::map<QString, const LanguageStep*> last;
    std::map<QString, QString> before;
    // The overlay object may not exist yet; the && then treats the grid as hidden.
    const bool gridShown = ControlModule::o && ControlModule::o->Visible();
    for (const LanguageStep& s : t.steps) {
        // A text.on step counts only when its state is on, and text.off only when it is off.
        // GridVisible follows visibility, and any other state item follows GridLockStatus. For
        // example, on a shown, unlocked grid GridVisible keeps text.on and GridLock keeps
        // text.off.
        if (s.property == QLatin1String("text.on") && !(s.name == QLatin1String("GridVisible") ? gridShown
                                                                                               : ControlModule::GridLockStatus))
            continue;
        if (s.property == QLatin1String("text.off") && (s.name == QLatin1String("GridVisible") ? gridShown
                                                                                               : ControlModule::GridLockStatus))
            continue;
        // A later step with the same key overwrites an earlier one, so the table's last text for a
        // target is the one expected.
        last[key(s)] = &s;
        // Shown gives no value when the target's window does not exist, and then nothing is
        // recorded for that key.
        if (auto shown = Shown(s))
            before.emplace(key(s), *shown);
    }

    ASSERT_NO_THROW(LanguageEnglish());
    EXPECT_EQ(LanguageSetting, QStringLiteral("English"));

    QMap<QString, int> checked;
    QSet<QString> absent;
    int changed = 0;
    for (const auto& [k, step] : last) {
        const std::optional<QString> shown = Shown(*step);
        // Targets in windows that are not open are skipped, and only the four windows listed below
        // may be missing this way.
        if (!shown) {
            absent.insert(step->owner);
            continue;
        }
        EXPECT_EQ(*shown, step->text) << k.toStdString();
        changed += before.at(k) != step->text;
        ++checked[step->owner];
    }
    EXPECT_TRUE(unhandled.empty());
    // 85 equals the number of distinct menu items, since both state texts of an item share one
    // key.
    EXPECT_EQ(checked.value("CWMenu"), 85);
    EXPECT_EQ(checked.value("LanguageModule"), 78);
    EXPECT_GT(checked.value("ControlWindow"), 0);
    EXPECT_GT(checked.value("DataWindow"), 0);
    EXPECT_GT(changed, 29);  // at least the words that differ from their defaults
    for (const QString& w : absent)
        EXPECT_TRUE(QStringList({"AboutBox", "ZoomWindow", "PaletteWindow", "PaletteHelpWindow"}).contains(w))
            << w.toStdString();
    // Items that no table names keep their own texts.
    EXPECT_EQ(MenuItem(QStringLiteral("LanguageGermanDeutsch"))->text(), QStringLiteral("Deutsch (German)"));

    // Applying it again changes nothing.
    ASSERT_NO_THROW(LanguageEnglish());
    // Targets whose window is missing are skipped again here rather than failed.
    for (const auto& [k, step] : last) {
        if (auto shown = Shown(*step)) {
            EXPECT_EQ(*shown, step->text) << k.toStdString();
        }
    }
}

// The grid-visible and grid-lock items offer the action that fits the real state.
TEST_F(LanguageTest, StateItemsFollowTheRealState)
{
    struct Case {
        bool shown, locked;
        const char* visibleText;
        const char* lockText;
    } cases[] = {
        {true, false, "Hide the Grid", "Lock and Deactivate Grid"},
        {false, true, "Show the grid", "Unlock and Activate Grid"},
    };
    // The state is set directly before English is applied. The two cases flip both visibility and
    // lock between them, so each state text is checked both ways.
    for (const Case& c : cases) {
        ControlModule::o->SetVisible(c.shown);
        ControlModule::GridLockStatus = c.locked;
        LanguageEnglish();
        EXPECT_EQ(MenuItem(QStringLiteral("GridVisible"))->text(), QString::fromLatin1(c.visibleText));
        EXPECT_EQ(MenuItem(QStringLiteral("GridLock"))->text(), QString::fromLatin1(c.lockText));
    }
    // A command that changes the state asks for the texts again.
    ControlModule::o->SetVisible(true);
    ControlModule::GridLockStatus = false;
    // The state is put back to shown and unlocked without reapplying the table, so the texts must
    // change back from the second case's through RefreshStateTexts alone.
    RefreshStateTexts();
    EXPECT_EQ(MenuItem(QStringLiteral("GridVisible"))->text(), QStringLiteral("Hide the Grid"));
    EXPECT_EQ(MenuItem(QStringLiteral("GridLock"))->text(), QStringLiteral("Lock and Deactivate Grid"));
    // The always-on-top text tells no state in English; it is written as it stands.
    EXPECT_EQ(MenuItem(QStringLiteral("AlwaysOnTop"))->text(), QStringLiteral("'Always On Top'"));
}
