/*
 * Checks the start-up values of the program's shared state, its vocabulary and its file types. The
 * value test drives the property X-macro list twice: once to overwrite every property, once to
 * read each into a map keyed by name, which is then compared row by row with a hand-written table.
 * The vocabulary test resets the words and counts them through their own list. The file-type test
 * checks that the types are built on initialisation and registered without duplicates.
 */
#include "app/ControlModule.h"
#include "app/FileTypes.h"
#include "localisation/LanguageModule.h"

#include <QVariant>
#include <gtest/gtest.h>

// Every value property of the shared state, with the built-in default it must have
// before anything runs.
TEST(ControlModuleDefaults, EveryPropertyStartsAtItsBuiltInDefault)
{
    using namespace ControlModule;
    // Disturb everything, then restore, so the table checks the restore as well.
#define QV_DISTURB(type, name, def) ControlModule::name = type{};
    // Each expansion sets one property to its value-initialised type, so zero, false or empty; a
    // property the restore leaves out fails only if its built-in default differs from that value.
    QV_CONTROLMODULE_VALUES(QV_DISTURB)
#undef QV_DISTURB
    RestoreBuiltInDefaults();

    // Every property must have exactly one row here; the size check below fails when the macro
    // list gains or loses a property without this table following.
    const std::vector<std::pair<const char*, QVariant>> expected = {
        {"GridWidth", 324}, {"GridHeight", 200}, {"OverlayWidth", 324}, {"OverlayHeight", 200},
        {"Border", 0}, {"BorderHold", 0}, {"Brush", 1}, {"GridXYOrigin", 0}, {"GridCenterX", 0},
        {"GridCenterY", 0}, {"Orientation", 0}, {"Aspect", 1.6180339887}, {"AspectLockStatus", false},
        {"LineCountH", 1}, {"LineCountV", 1}, {"AxisH", 0}, {"AxisV", 0}, {"SymmetryH", 1},
        {"SymmetryV", 1}, {"ProgressionH", 0}, {"ProgressionV", 0}, {"Ratio", 1.61803398874989},
        {"RatioHold", 1.61803398874989}, {"Pentagram", false}, {"BorderType", QString()},
        {"CWCrossHair", QStringLiteral("None")}, {"GridColor", 0xFFFFCC00u}, {"GridColorHold", 0xFFFF0000u},
        {"GridColorNow", 0}, {"AxisHNow", 0}, {"AxisVNow", 0}, {"AspectNow", 0}, {"BorderNow", 0},
        {"OrientationNow", 0}, {"DiagonalNow", 0}, {"PsState", 1}, {"x1", 0}, {"y1", 0}, {"x2", 0},
        {"y2", 0}, {"LineCountHHold", 0}, {"LineCountVHold", 0}, {"GridPointX", QString()},
        {"GridPointY", QString()}, {"GridPointWidth", 0}, {"LastGridPointX", 0}, {"LastGridPointY", 0},
        {"LastX", 0}, {"LastY", 0}, {"BorderSelect", QString()}, {"GridLockStatus", false},
        {"ImageX", 0}, {"ImageY", 0}, {"ImageW", 0}, {"ImageH", 0}, {"ScreenScaling", 1.0},
        {"CWHeight", QStringLiteral("Basic")}, {"CWWidth", 190}, {"ClosingFlag", false},
        {"PositionDWLeft", 100}, {"PositionDWTop", 100}, {"PositionAWLeft", 100}, {"PositionAWTop", 100},
        {"PositionPWLeft", 100}, {"PositionPWTop", 100}, {"PositionPHLeft", 100}, {"PositionPHTop", 100},
        {"VisibleStatusAW", false}, {"VisibleStatusPW", false}, {"VisibleStatusPH", false},
        {"VisibleStatusDW", false}, {"GridVisibleStatus", false}, {"OnTop", false},
        {"ProgramFolder", QStringLiteral("Quorvane")}, {"ProgramDefault", QStringLiteral("default.qvs")},
        {"ProgramLast", QStringLiteral("last.qvs")}, {"DefaultSettings", false}, {"SaveLastSettings", false},
        {"Handle", 12},
    };
    std::map<QString, QVariant> actual;
#define QV_READ(type, name, def) actual[QStringLiteral(#name)] = QVariant::fromValue(ControlModule::name);
    QV_CONTROLMODULE_VALUES(QV_READ)
#undef QV_READ
    EXPECT_EQ(actual.size(), expected.size());
    for (const auto& [name, value] : expected) {
        const QString key = QString::fromLatin1(name);
        ASSERT_TRUE(actual.count(key)) << name;
        const QVariant& got = actual[key];
        // The expected value's type picks the comparison: doubles within a few units in the last
        // place, so 1.6180339887 must match the stored default to that precision; strings and
        // bools directly; everything else through long long, which keeps unsigned colours such as
        // 0xFFFF0000 whole.
        if (value.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(got.toDouble(), value.toDouble()) << name;
        else if (value.typeId() == QMetaType::QString)
            EXPECT_EQ(got.toString(), value.toString()) << name;
        else if (value.typeId() == QMetaType::Bool)
            EXPECT_EQ(got.toBool(), value.toBool()) << name;
        else
            EXPECT_EQ(got.toLongLong(), value.toLongLong()) << name;
    }
    // The objects start as nothing.
    EXPECT_EQ(o, nullptr);
    EXPECT_FALSE(p);
    EXPECT_FALSE(m);
    EXPECT_FALSE(pg);
    EXPECT_EQ(SplashO, nullptr);
    EXPECT_TRUE(FileActive.isEmpty());
}

TEST(Vocabulary, WordsStartAtTheirDefaultsAndNoLanguageIsSet)
{
    using namespace LanguageModule;
    WordPixels = QStringLiteral("changed");
    LanguageSetting = QStringLiteral("German");
    // The restore must also clear the chosen language, not only reset the words.
    RestoreDefaultWords();
    EXPECT_TRUE(LanguageSetting.isEmpty());
    EXPECT_EQ(WordPixels, QStringLiteral("Pixel"));
    EXPECT_EQ(WordPercent, QStringLiteral("Prozent"));
    EXPECT_EQ(WordTopBottom, QStringLiteral("Top&Bottom"));
    EXPECT_EQ(WordSqRootPhi, QStringLiteral("Sq Root Phi"));
    EXPECT_EQ(WordInward, QStringLiteral("Inward"));
    EXPECT_EQ(WordAOTOn, QStringLiteral("Activate 'Always on Top'"));
    // Counts the entries of the word list by expanding it with an incrementing macro, so adding or
    // dropping a word fails the check for 86 below.
    int words = 0;
#define QV_COUNT(name, def) ++words;
    QV_LANGUAGE_WORDS(QV_COUNT)
#undef QV_COUNT
    EXPECT_EQ(words, 86);
}

TEST(FileTypes, BuiltOnceInOrderAndRegisteredByName)
{
    // Holds only if no earlier test in the same process has already built the types.
    EXPECT_EQ(FileTypesData::qvs(), nullptr); // nothing before start-up builds them
    _InitFileTypes();
    const FileType* qvs = FileTypesData::qvs();
    ASSERT_NE(qvs, nullptr);
    // A second call hands back the same object, and ToText gives the same text on repeated calls.
    EXPECT_EQ(FileTypesData::qvs(), qvs);
    EXPECT_EQ(qvs->ToText(), QStringLiteral("qvs/binary"));
    EXPECT_EQ(qvs->ToText(), QStringLiteral("qvs/binary"));
    EXPECT_EQ(qvs->Extensions, QStringLiteral(".qvs"));
    EXPECT_TRUE(qvs->MacCreator.isEmpty());
    EXPECT_TRUE(qvs->MimeType.isEmpty());
    // The dialog filter is the type's text followed by its extension as a wildcard pattern in
    // parentheses.
    EXPECT_EQ(qvs->DialogFilter(), QStringLiteral("qvs/binary (*.qvs)"));
    EXPECT_EQ(FileTypesData::Text()->MacCreator, QStringLiteral("????"));
    EXPECT_EQ(FileTypesData::Text()->EndingList().size(), 18);
    EXPECT_EQ(FileTypesData::Text()->EndingList().first(), QStringLiteral("ini"));

    ASSERT_EQ(FileTypesData::AllFileTypes().size(), 2);
    EXPECT_EQ(FileTypesData::AllFileTypes()[0], FileTypesData::Text());
    EXPECT_EQ(FileTypesData::AllFileTypes()[1], qvs);
    const QList<const FileType*> images = {FileTypesImage::Jpeg(), FileTypesImage::Png(), FileTypesImage::ImageGif(),
                                           FileTypesImage::ImagePict(), FileTypesImage::ImageXBmp()};
    EXPECT_EQ(FileTypesImage::AllFileTypes(), images);
    // Each type is registered once, data types first.
    _InitFileTypes();
    // After a second initialisation the registry still holds seven types, the two data types then
    // the five image types, so repeating the initialisation adds nothing.
    EXPECT_EQ(RegisteredFileTypes().size(), 7);
    EXPECT_EQ(RegisteredFileTypes().first(), FileTypesData::Text());
}
