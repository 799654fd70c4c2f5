#include "LanguageSupport.h"

#include "app/ControlModule.h"
#include "localisation/LanguageModule.h"
#include "localisation/LanguageTable.h"
#include "menubar/CWMenu.h"
#include "util/Notify.h"

#include <QAction>
#include <QComboBox>

using namespace LanguageModule;

namespace {
struct ListCase {
    const char* list;
    QStringList englishRows;
    const char* chosen;   // written before the switch, in the words then in force
    const char* expected; // shown after the switch
};

const QList<ListCase>& listCases()
{
    static const QList<ListCase> cases = {
        {"CWAxisH", {"Top", "Bottom", "Top/Bottom", "Center", "None"}, "Top&Bottom", "Top/Bottom"},
        {"CWAxisV", {"Left", "Right", "Left/Right", "Center", "None"}, "Center", "Center"},
        {"CWOrientation", {"Landscape", "Portrait"}, "Portrait", "Portrait"},
        {"CWAspect",
         {"Variable", "1:Phi", "1:1", "Digital 4:3", "Digital 16:9", "Digital 16:10", "Photo 4x6", "Photo 5x7",
          "Photo 8x10", "Photo 11x14", "Paper 3x5", "Paper 8.5x11", "Paper 8.5x14", "Paper 11x17", "Paper A4", "User"},
         "Photo 5x7", "Photo 5x7"},
        {"CWBorderType", {"Line/Light", "Light Only", "Line/Dark", "Dark Only", "Line Only", "No Border"},
         "Dark Only", "Dark Only"},
        {"CWRatio",
         {"Phi", "Square Root Phi", "Marquardt Ratio", "Silver Ratio", "Fibonacci Series", "Phi Squared", "1", "2",
          "3", "Square Root 2", "Square Root 3", "Square Root 5", "User"},
         "Sq Root 2", "Square Root 2"},
        {"CWShape",
         {"Rectangle", "Triangle-Inside", "Triangle-Outside", "Pentagon", "Oval", "Spiral", "Levin Dental",
          "Price-Time"},
         "Triangle Inside", "Triangle-Inside"},
        {"CWProgressionH", {"In", "Out"}, "Outward", "Out"},
        {"CWProgressionV", {"In", "Out"}, "Inward", "In"},
    };
    return cases;
}
} // namespace

// After the switch each of the nine lists holds exactly the rows of the new words, in
// order, and still shows the option chosen before, with the setting it stands for.
TEST_F(LanguageTest, ListsAreRebuiltAndKeepTheirChoice)
{
    for (const ListCase& c : listCases()) {
        QComboBox* box = ListOf(c.list);
        ASSERT_TRUE(box) << c.list;
        qv::SetText(box, QString::fromLatin1(c.chosen));
    }
    ASSERT_EQ(ControlModule::ProgressionH, 2);

    LanguageEnglish();

    for (const ListCase& c : listCases()) {
        QComboBox* box = ListOf(c.list);
        EXPECT_EQ(RowsOf(box), c.englishRows) << c.list;
        EXPECT_EQ(qv::TextOf(box), QString::fromLatin1(c.expected)) << c.list;
    }
    EXPECT_EQ(ControlModule::AxisH, 2);
    EXPECT_EQ(ControlModule::SymmetryH, 1);
    EXPECT_EQ(ControlModule::AxisV, 2);
    EXPECT_EQ(ControlModule::SymmetryV, 2);
    EXPECT_EQ(ControlModule::Orientation, 1);
    EXPECT_NEAR(ControlModule::Aspect, 5.0 / 7.0, 1e-6);
    EXPECT_EQ(ControlModule::BorderType, QStringLiteral("Dark Only"));
    EXPECT_NEAR(ControlModule::Ratio, 1.41421356, 1e-6);
    EXPECT_EQ(ControlModule::ProgressionH, 2);
    EXPECT_EQ(ControlModule::ProgressionV, 1);
    // The menu titles come from the words.
    EXPECT_EQ(MenuItem(QStringLiteral("ViewMenu"))->text(), WordViewQV);

    // A second switch yields the same rows and choices.
    LanguageEnglish();
    for (const ListCase& c : listCases()) {
        EXPECT_EQ(RowsOf(ListOf(c.list)), c.englishRows) << c.list;
        EXPECT_EQ(qv::TextOf(ListOf(c.list)), QString::fromLatin1(c.expected)) << c.list;
    }
    EXPECT_TRUE(unhandled.empty());
}

// A typed value that matches no row stays as typed, and so does the face grid, which has
// no row of its own.
TEST_F(LanguageTest, TypedValuesStayAsTyped)
{
    qv::SetText(ListOf("CWShape"), WordFace);  // the face sets the ratio to phi
    qv::SetText(ListOf("CWRatio"), QStringLiteral("1.5"));
    ASSERT_DOUBLE_EQ(ControlModule::Ratio, 1.5);
    LanguageEnglish();
    EXPECT_EQ(qv::TextOf(ListOf("CWRatio")), QStringLiteral("1.5"));
    EXPECT_DOUBLE_EQ(ControlModule::Ratio, 1.5);
    EXPECT_EQ(qv::TextOf(ListOf("CWShape")), QStringLiteral("Face"));
    EXPECT_EQ(RowsOf(ListOf("CWShape")).size(), 8);
}

// A switch is no choice: when a list's handler sets other lists as part of its own
// choice (the oval sets its border type), those lists still keep what the user chose.
// Also: a text already written in the new words (as a settings file does before the
// language is applied) is recognised by them, and its setting follows.
TEST_F(LanguageTest, ChoicesSurviveOtherListsHandlers)
{
    qv::SetText(ListOf("CWShape"), WordOval);
    qv::SetText(ListOf("CWBorderType"), WordDarkOnly);
    qv::SetText(ListOf("CWProgressionH"), QStringLiteral("Raus"));  // not a word yet
    ASSERT_EQ(ControlModule::ProgressionH, 0);

    const LanguageTable probe = ParseTable(R"({"language": "Probe", "steps": [
        ["LanguageModule.WordOval", "word", "Ovale"],
        ["LanguageModule.WordDarkOnly", "word", "Sombre"],
        ["LanguageModule.WordLightOnly", "word", "Clair"],
        ["LanguageModule.WordOutward", "word", "Raus"]]})");
    RunTable(probe);

    EXPECT_EQ(qv::TextOf(ListOf("CWShape")), QStringLiteral("Ovale"));
    EXPECT_EQ(qv::TextOf(ListOf("CWBorderType")), QStringLiteral("Sombre"));
    EXPECT_EQ(ControlModule::BorderType, QStringLiteral("Sombre"));
    EXPECT_EQ(qv::TextOf(ListOf("CWProgressionH")), QStringLiteral("Raus"));
    EXPECT_EQ(ControlModule::ProgressionH, 2);
    EXPECT_TRUE(unhandled.empty());
}
