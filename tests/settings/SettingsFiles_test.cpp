// Writing and reading settings files through the program: the controls, the state, the
// dialogs and the default file.
#include "SettingsSupport.h"

#include "app/ControlModule.h"
#include "app/SettingsFile.h"
#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "platform/Seams.h"
#include "util/Notify.h"
#include "windows/DataWindow.h"

#include <QToolButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QSlider>

using namespace ControlModule;
using SettingsFile::Record;

namespace {

ControlWindow* cw()
{
    return ControlWindow::Instance();
}

// What the file would hold for the program as it stands.
Record currentRecord(const QString& scratch)
{
    FileActive = scratch;
    EXPECT_TRUE(SaveSubSharedCode());
    QFile f(scratch);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    std::optional<Record> r = SettingsFile::Decode(f.readAll());
    EXPECT_TRUE(r);
    return r.value_or(Record());
}

} // namespace

class SettingsFiles : public SettingsTest {};

TEST_F(SettingsFiles, WrittenFileMatchesTheFieldTableByteForByte)
{
    Launch();
    LanguageModule::LanguageSetting = QStringLiteral("English");
    qv::SetText(cw()->CWProgressionV, LanguageModule::WordOutward);
    qv::SetText(cw()->CWLineCountV, QStringLiteral("3"));
    qv::SetValue(cw()->CWTransparency, 60);
    qv::SetText(cw()->CWGridTitle, QStringLiteral("Gr\u00fc\u00dfe"));
    qv::SetText(cw()->CWGridFooter, QStringLiteral("Fu\u00df"));
    qv::SetChecked(cw()->CWIndicator, true);
    Overlay().Move(-12, 40);
    Overlay().SetGridColor(qRgb(0xFF, 0xCC, 0x00));
    CWDimensionSet(); // "Advanced"
    CWCrossHair = QStringLiteral("HorVer");
    cw()->SetLeft(20);
    cw()->SetTop(30);
    DataWindow::Instance()->move(250, 120);
    PositionDWLeft = 250;
    PositionDWTop = 120;
    Overlay().GridCenter();

    FileActive = path(QStringLiteral("known.qvs"));
    QString error;
    ASSERT_TRUE(SaveSubSharedCode(&error)) << error.toStdString();

    // Built by hand from the field table: each text is its length byte and UTF-8 bytes,
    // each float its single-precision bits high byte first (60 = 0x42700000,
    // -12 = 0xC1400000, 40 = 0x42200000, 20 = 0x41A00000, 30 = 0x41F00000,
    // 250 = 0x437A0000, 120 = 0x42F00000, 5 = 0x40A00000, 6 = 0x40C00000).
    const unsigned char expected[] = {
        8, 'V', 'a', 'r', 'i', 'a', 'b', 'l', 'e',                          // 1 aspect
        3, 'T', 'o', 'p',                                                   // 2 axis H
        4, 'L', 'e', 'f', 't',                                              // 3 axis V
        1, '0',                                                             // 4 border
        10, 'L', 'i', 'n', 'e', '/', 'L', 'i', 'g', 'h', 't',               // 5 border type
        1, '1',                                                             // 6 line width
        6, 'I', 'n', 'w', 'a', 'r', 'd',                                    // 7 progression H
        7, 'O', 'u', 't', 'w', 'a', 'r', 'd',                               // 8 progression V
        3, '3', '2', '4',                                                   // 9 grid width
        3, '2', '0', '0',                                                   // 10 grid height
        1, '2',                                                             // 11 lines H
        1, '3',                                                             // 12 lines V
        9, 'L', 'a', 'n', 'd', 's', 'c', 'a', 'p', 'e',                     // 13 orientation
        3, 'P', 'h', 'i',                                                   // 14 ratio
        0x42, 0x70, 0x00, 0x00,                                             // 15 slider 60
        7, 'G', 'r', 0xC3, 0xBC, 0xC3, 0x9F, 'e',                           // 16 title "Grüße"
        4, 'F', 'u', 0xC3, 0x9F,                                            // 17 footer "Fuß"
        1,                                                                  // 18 indicator on
        0xC1, 0x40, 0x00, 0x00,                                             // 19 overlay left -12
        0x42, 0x20, 0x00, 0x00,                                             // 20 overlay top 40
        0xFF, 0xCC, 0x00,                                                   // 21-23 colour
        8, 'A', 'd', 'v', 'a', 'n', 'c', 'e', 'd',                          // 24 palette mode
        7, 'E', 'n', 'g', 'l', 'i', 's', 'h',                               // 25 language
        6, 'H', 'o', 'r', 'V', 'e', 'r',                                    // 26 guide mode
        9, 'R', 'e', 'c', 't', 'a', 'n', 'g', 'l', 'e',                     // 27 shape
        13, 'E', 'x', 't', 'r', 'a', 'P', 'S', 't', 'r', 'i', 'n', 'g', '5', // 28
        13, 'E', 'x', 't', 'r', 'a', 'P', 'S', 't', 'r', 'i', 'n', 'g', '6', // 29
        0x41, 0xA0, 0x00, 0x00,                                             // 30 control left 20
        0x41, 0xF0, 0x00, 0x00,                                             // 31 control top 30
        0x43, 0x7A, 0x00, 0x00,                                             // 32 data left 250
        0x42, 0xF0, 0x00, 0x00,                                             // 33 data top 120
        0x40, 0xA0, 0x00, 0x00,                                             // 34 constant 5
        0x40, 0xC0, 0x00, 0x00,                                             // 35 constant 6
        0,                                                                  // 36 save-last off
        1, 1,                                                               // 37, 38 true
        1, 2, 3,                                                            // 39-41
    };
    const QByteArray want(reinterpret_cast<const char*>(expected), sizeof expected);
    EXPECT_EQ(readFile(FileActive).toHex(' '), want.toHex(' '));
    EXPECT_TRUE(unhandled.empty());

    // Reading it back after moving everything away restores the positions, the negative
    // one included.
    const std::string before = RestoredState();
    Overlay().Move(500, 500);
    cw()->SetLeft(70);
    cw()->SetTop(80);
    DataWindow::Instance()->move(10, 10);
    Overlay().SetGridColor(qRgb(1, 2, 3));
    qv::SetChecked(cw()->CWIndicator, false);
    ASSERT_TRUE(OpenSubSharedCode(&error)) << error.toStdString();
    EXPECT_EQ(Overlay().Left(), -12);
    EXPECT_EQ(Overlay().Top(), 40);
    EXPECT_EQ(RestoredState(), before);
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(SettingsFiles, RoundTripThroughTheControlsRestoresEverySetting)
{
    Launch();
    ChangeEverything();
    const std::string changed = RestoredState();
    FileActive = path(QStringLiteral("all.qvs"));
    ASSERT_TRUE(SaveSubSharedCode());

    // Away from every value: the reset, and then what the reset leaves alone.
    ResetAllSub();
    CWDimensionSet();
    qv::SetChecked(cw()->CWIndicator, false);
    Overlay().Move(600, 300);
    Overlay().SetGridColor(qRgb(9, 9, 9));
    cw()->SetLeft(40);
    cw()->SetTop(50);
    DataWindow::Instance()->move(60, 70);
    CWCrossHair = QStringLiteral("None");
    Overlay().GridCenter();
    ASSERT_NE(RestoredState(), changed);

    QString error;
    ASSERT_TRUE(OpenSubSharedCode(&error)) << error.toStdString();
    EXPECT_EQ(RestoredState(), changed);
    EXPECT_TRUE(platform::IsTopMost(cw())); // field 37 is always written true
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(SettingsFiles, ReaderHonoursTheFieldsSpecialValues)
{
    Launch();
    const Record base = currentRecord(path(QStringLiteral("base.qvs")));
    cw()->SetLeft(33);
    cw()->SetTop(44);
    DataWindow::Instance()->move(55, 66);

    struct Case {
        const char* name;
        std::function<void(Record&)> edit;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"control left exactly 1.0 stays, top moves", [](Record& r) { r.ControlLeft = 1.0f; r.ControlTop = 2.5f; },
         [] { EXPECT_EQ(QPoint(cw()->Left(), cw()->Top()), QPoint(33, 2)); }},
        {"control left 1.5 moves to 1, top 2.0 stays", [](Record& r) { r.ControlLeft = 1.5f; r.ControlTop = 2.0f; },
         [] { EXPECT_EQ(QPoint(cw()->Left(), cw()->Top()), QPoint(1, 44)); }},
        {"data window 3.0 and 4.0 stay, positions still stored", [](Record& r) { r.DataLeft = 3.0f; r.DataTop = 4.0f; },
         [] {
             EXPECT_EQ(DataWindow::Instance()->pos(), QPoint(55, 66));
             EXPECT_EQ(PositionDWLeft, 3);
             EXPECT_EQ(PositionDWTop, 4);
         }},
        {"negative overlay position is cut toward zero, slider too",
         [](Record& r) { r.OverlayLeft = -12.75f; r.OverlayTop = -0.5f; r.Transparency = 37.9f; },
         [] {
             EXPECT_EQ(Overlay().Left(), -12);
             EXPECT_EQ(Overlay().Top(), 0);
             EXPECT_EQ(cw()->CWTransparency->value(), 37);
             EXPECT_DOUBLE_EQ(Overlay().Alpha(), 0.37);
         }},
        {"ExtraPString4 stands for the rectangle",
         [](Record& r) { r.Shape = QStringLiteral("ExtraPString4"); },
         [] { EXPECT_EQ(qv::TextOf(cw()->CWShape), LanguageModule::WordRectangle); }},
        {"colour bytes become the opaque colour", [](Record& r) { r.Red = 255; r.Green = 204; r.Blue = 0; },
         [] {
             EXPECT_EQ(GridColor, 0xFFFFCC00u);
             EXPECT_EQ(cw()->CWColor->grab().toImage().pixel(3, 3), 0xFFFFCC00u);
         }},
        {"Icons", [](Record& r) { r.PaletteMode = QStringLiteral("Icons"); },
         [] { EXPECT_EQ(QSize(cw()->Width(), cw()->Height()), QSize(190, 672)); EXPECT_EQ(cw()->TabPanel->height(), 672); }},
        {"Basic is 277 when read", [](Record& r) { r.PaletteMode = QStringLiteral("Basic"); },
         [] { EXPECT_EQ(QSize(cw()->Width(), cw()->Height()), QSize(190, 277)); EXPECT_EQ(cw()->TabPanel->height(), 277); }},
        {"Advanced is 421 when read", [](Record& r) { r.PaletteMode = QStringLiteral("advanced"); },
         [] { EXPECT_EQ(QSize(cw()->Width(), cw()->Height()), QSize(190, 421)); }},
        {"Expert is 539 when read", [](Record& r) { r.PaletteMode = QStringLiteral("Expert"); },
         [] { EXPECT_EQ(QSize(cw()->Width(), cw()->Height()), QSize(190, 539)); EXPECT_EQ(CWHeight, QStringLiteral("Expert")); }},
        {"top-most off", [](Record& r) { r.TopMost = false; },
         [] {
             EXPECT_FALSE(platform::IsTopMost(cw()));
             EXPECT_FALSE(OnTop);
             EXPECT_EQ(cw()->PsBttnAOT->property("picture").toString(), QStringLiteral("qvicon20AOTOn"));
         }},
        {"top-most on", [](Record& r) { r.TopMost = true; },
         [] {
             // The state follows the file, so the next press of the tool button turns it off.
             EXPECT_TRUE(platform::IsTopMost(cw()));
             EXPECT_TRUE(OnTop);
             EXPECT_EQ(cw()->PsBttnAOT->property("picture").toString(), QStringLiteral("qvicon20AOTOff"));
             cw()->PsBttnAOT_Action();
             EXPECT_FALSE(platform::IsTopMost(cw()));
         }},
        {"a title of exactly 255 bytes comes back whole",
         [](Record& r) { r.GridTitle = QString(85, QChar(0x20AC)); },
         [] { EXPECT_EQ(cw()->CWGridTitle->toPlainText(), QString(85, QChar(0x20AC))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record r = base;
        r.ControlLeft = 1.0f; // leave the windows where the cases put them
        r.ControlTop = 2.0f;
        r.DataLeft = 3.0f;
        r.DataTop = 4.0f;
        c.edit(r);
        cw()->SetLeft(33);
        cw()->SetTop(44);
        writeFile(path(QStringLiteral("case.qvs")), SettingsFile::Encode(r));
        FileActive = path(QStringLiteral("case.qvs"));
        QString error;
        ASSERT_TRUE(OpenSubSharedCode(&error)) << error.toStdString();
        c.check();
    }

    // A palette mode that is none of the four changes only a width below 190.
    cw()->SetWidth(150);
    cw()->SetHeight(300);
    ASSERT_EQ(QSize(cw()->Width(), cw()->Height()), QSize(150, 300));
    Record r = base;
    r.PaletteMode = QStringLiteral("Huge");
    writeFile(path(QStringLiteral("case.qvs")), SettingsFile::Encode(r));
    ASSERT_TRUE(OpenSubSharedCode());
    EXPECT_EQ(QSize(cw()->Width(), cw()->Height()), QSize(190, 300));
    EXPECT_EQ(CWHeight, QStringLiteral("Huge"));
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(SettingsFiles, ARefusedFileChangesNothing)
{
    Launch();
    ChangeEverything();
    const QByteArray good = SettingsFile::Encode(currentRecord(path(QStringLiteral("good.qvs"))));
    ResetAllSub(); // the file now differs from the program
    const std::string before = RestoredState();
    const QString language = LanguageModule::LanguageSetting;

    QByteArray notUtf8 = good;
    notUtf8[good.indexOf("Title") + 2] = char(0xFF);
    const QByteArray cases[] = {
        QByteArray(),
        good.left(1),
        good.left(good.size() / 2),
        good.left(good.size() - 1),
        notUtf8,
        QByteArray("\xFF\x01", 2),
        QByteArray(4096, '\xFF'),
    };
    FileActive = path(QStringLiteral("bad.qvs"));
    for (const QByteArray& bytes : cases) {
        writeFile(FileActive, bytes);
        QString error;
        EXPECT_FALSE(OpenSubSharedCode(&error)) << bytes.size();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(RestoredState(), before) << bytes.size();
        EXPECT_EQ(LanguageModule::LanguageSetting, language);
    }

    // A file that is not there, and a folder in the file's place.
    FileActive = path(QStringLiteral("missing.qvs"));
    EXPECT_FALSE(OpenSubSharedCode());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.qvs")));
    FileActive = path(QStringLiteral("folder.qvs"));
    EXPECT_FALSE(OpenSubSharedCode());
    EXPECT_EQ(RestoredState(), before);
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(SettingsFiles, RandomAndTruncatedFilesNeverCrashOrApplyInPart)
{
    Launch();
    ChangeEverything();
    const QByteArray good = SettingsFile::Encode(currentRecord(path(QStringLiteral("good.qvs"))));
    FileActive = path(QStringLiteral("fuzz.qvs"));
    QRandomGenerator random(77);
    int applied = 0;
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes;
        if (round % 2 == 0) {
            bytes = good.left(random.bounded(int(good.size())));
        } else {
            bytes = good;
            for (int k = random.bounded(1, 6); k > 0; --k)
                bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
        }
        writeFile(FileActive, bytes);
        const std::string before = RestoredState();
        if (OpenSubSharedCode())
            ++applied;
        else
            EXPECT_EQ(RestoredState(), before) << "round " << round;
    }
    EXPECT_GT(applied, 0);  // some mutated files were whole and were applied
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(SettingsFiles, AFileOpensToTheSameChoicesInAnotherLanguage)
{
    InstallTestLanguages();
    Launch();
    PutLanguageInForce(QStringLiteral("English"));
    using namespace LanguageModule;
    qv::SetText(cw()->CWAxisH, WordBottom);
    qv::SetText(cw()->CWAxisV, WordRight);
    qv::SetText(cw()->CWBorderType, WordDarkOnly);
    qv::SetText(cw()->CWProgressionH, WordOutward);
    qv::SetText(cw()->CWRatio, WordSqRoot2);
    qv::SetText(cw()->CWShape, WordTriangleInside);
    qv::SetText(cw()->CWAspect, Word11);
    Overlay().GridCenter();
    const std::string english = RestoredState();
    FileActive = path(QStringLiteral("english.qvs"));
    ASSERT_TRUE(SaveSubSharedCode());

    // Under the other language, after a reset, the English file brings back the same
    // choices and its own language.
    PutLanguageInForce(QStringLiteral("Synthetic"));
    EXPECT_EQ(qv::TextOf(cw()->CWAxisH), SyntheticWord(QStringLiteral("Bottom")));
    ResetAllSub();
    EXPECT_EQ(AxisH, 0);
    ASSERT_TRUE(OpenSubSharedCode());
    EXPECT_EQ(LanguageSetting, QStringLiteral("English"));
    EXPECT_EQ(RestoredState(), english);
    EXPECT_EQ(AxisH, 1);
    EXPECT_EQ(AxisV, 1);
    EXPECT_EQ(ProgressionH, 2);
    EXPECT_DOUBLE_EQ(Ratio, 1.4142135623730951);
    EXPECT_DOUBLE_EQ(Aspect, 1.0);

    // And the other way round: a file written in the other language, read under English.
    PutLanguageInForce(QStringLiteral("Synthetic"));
    const std::string synthetic = RestoredState();
    EXPECT_EQ(BorderType, SyntheticWord(QStringLiteral("Dark Only")));
    FileActive = path(QStringLiteral("synthetic.qvs"));
    ASSERT_TRUE(SaveSubSharedCode());
    PutLanguageInForce(QStringLiteral("English"));
    ResetAllSub();
    ASSERT_TRUE(OpenSubSharedCode());
    EXPECT_EQ(LanguageSetting, QStringLiteral("Synthetic"));
    EXPECT_EQ(RestoredState(), synthetic);
    EXPECT_EQ(AxisH, 1);
    EXPECT_EQ(qv::TextOf(cw()->CWShape), SyntheticWord(QStringLiteral("Triangle Inside")));

    // A language of no table (a damaged name) leaves the language in force and its name.
    Record unknown = *SettingsFile::Decode(readFile(FileActive));
    unknown.Language = QStringLiteral("Klingon");
    writeFile(FileActive, SettingsFile::Encode(unknown));
    ASSERT_TRUE(OpenSubSharedCode());
    EXPECT_EQ(LanguageSetting, QStringLiteral("Synthetic"));
    EXPECT_EQ(AxisH, 1);
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(SettingsFiles, AnEnglishFileOpensInASessionWhereNoLanguageWasApplied)
{
    // Saved under the English table, whose words for these rows differ from the
    // built-in ones ("Top/Bottom", not "Top&Bottom").
    Launch();
    LanguageModule::LanguageEnglish();
    qv::SetText(cw()->CWAxisH, LanguageModule::WordTopBottom);
    qv::SetText(cw()->CWAxisV, LanguageModule::WordLeftRight);
    ASSERT_EQ(qv::TextOf(cw()->CWAxisH), QStringLiteral("Top/Bottom"));
    FileActive = path(QStringLiteral("english.qvs"));
    ASSERT_TRUE(SaveSubSharedCode());

    // A new session with the built-in words: reading puts the English table in force
    // before the lists take the file's texts.
    ResetProgramState();
    Launch();
    ASSERT_TRUE(LanguageModule::LanguageSetting.isEmpty());
    FileActive = path(QStringLiteral("english.qvs"));
    ASSERT_TRUE(OpenSubSharedCode());
    EXPECT_EQ(LanguageModule::LanguageSetting, QStringLiteral("English"));
    EXPECT_EQ(qv::TextOf(cw()->CWAxisH), QStringLiteral("Top/Bottom"));
    EXPECT_EQ(AxisH, 2);
    EXPECT_EQ(AxisV, 2);
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(SettingsFiles, AFileWrittenBeforeAnyLanguageWasChosenKeepsItsChoicesUnderEnglish)
{
    // Saved with the built-in words ("Top&Bottom") and no language name.
    Launch();
    ASSERT_TRUE(LanguageModule::LanguageSetting.isEmpty());
    qv::SetText(cw()->CWAxisH, LanguageModule::WordTopBottom);
    qv::SetText(cw()->CWAxisV, LanguageModule::WordLeftRight);
    ASSERT_EQ(qv::TextOf(cw()->CWAxisH), QStringLiteral("Top&Bottom"));
    FileActive = path(QStringLiteral("builtin.qvs"));
    ASSERT_TRUE(SaveSubSharedCode());

    // Read under English, whose words for these rows differ: the choices stay, shown in
    // English, and English stays in force.
    ResetProgramState();
    Launch();
    LanguageModule::LanguageEnglish();
    FileActive = path(QStringLiteral("builtin.qvs"));
    ASSERT_TRUE(OpenSubSharedCode());
    EXPECT_EQ(LanguageModule::LanguageSetting, QStringLiteral("English"));
    EXPECT_EQ(LanguageModule::WordTopBottom, QStringLiteral("Top/Bottom"));
    EXPECT_EQ(qv::TextOf(cw()->CWAxisH), QStringLiteral("Top/Bottom"));
    EXPECT_EQ(qv::TextOf(cw()->CWAxisV), QStringLiteral("Left/Right"));
    EXPECT_EQ(AxisH, 2);
    EXPECT_EQ(AxisV, 2);
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(SettingsFiles, SaveAndOpenCommandsAskForAFileAndKeepTheDefaultFlag)
{
    Launch();
    DefaultSettings = true;

    // Cancelling the save dialog: nothing written, the flag kept.
    answers.saveAnswer.clear();
    SaveSettingsSub();
    ASSERT_EQ(answers.saves.size(), 1u);
    EXPECT_EQ(answers.saves[0].suggested, QStringLiteral("QVSettings"));
    EXPECT_TRUE(answers.saves[0].title.isEmpty());
    EXPECT_TRUE(answers.saves[0].filter.contains(QStringLiteral("qvs/binary")));
    EXPECT_TRUE(answers.saves[0].filter.contains(QStringLiteral("*.qvs")));
    EXPECT_TRUE(FileActive.isEmpty());
    EXPECT_TRUE(DefaultSettings);

    // A name without an ending gets ".qvs"; saving a named file clears the flag.
    qv::SetText(cw()->CWLineCountH, QStringLiteral("7"));
    answers.saveAnswer = path(QStringLiteral("mine"));
    SaveSettingsSub();
    EXPECT_EQ(FileActive, path(QStringLiteral("mine.qvs")));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("mine.qvs"))));
    EXPECT_FALSE(DefaultSettings);
    EXPECT_TRUE(answers.messages.isEmpty());

    // Cancelling the open dialog clears the flag and leaves no file in use.
    DefaultSettings = true;
    answers.openAnswer.clear();
    SaveDefaultSub();
    ASSERT_TRUE(DefaultSettings);
    OpenSettingsSub();
    EXPECT_TRUE(FileActive.isEmpty());
    EXPECT_FALSE(DefaultSettings);
    ASSERT_EQ(answers.opens.size(), 1u);
    EXPECT_TRUE(answers.opens[0].filter.contains(QStringLiteral("qvs/binary")));

    // Opening the named file reads it.
    qv::SetText(cw()->CWLineCountH, QStringLiteral("1"));
    answers.openAnswer = path(QStringLiteral("mine.qvs"));
    OpenSettingsSub();
    EXPECT_EQ(LineCountH, 7);
    EXPECT_FALSE(DefaultSettings);
    EXPECT_TRUE(answers.messages.isEmpty());

    // A file that is no settings file is refused with a message and changes nothing.
    writeFile(path(QStringLiteral("notes.qvs")), QByteArray("just some notes"));
    answers.openAnswer = path(QStringLiteral("notes.qvs"));
    const std::string before = RestoredState();
    OpenSettingsSub();
    ASSERT_EQ(answers.messages.size(), 1);
    EXPECT_TRUE(answers.messages[0].contains(QStringLiteral("notes.qvs")));
    EXPECT_TRUE(answers.messages[0].contains(QStringLiteral("nothing was changed")));
    EXPECT_EQ(RestoredState(), before);
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(SettingsFiles, AFailedSaveIsReportedAndNeverTakenForSuccess)
{
    Launch();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.qvs")));
    const QString targets[] = {
        path(QStringLiteral("no/such/folder/x.qvs")), // the folder is missing
        path(QStringLiteral("taken.qvs")),            // a folder is in the file's place
    };
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        FileActive = target;
        QString error;
        EXPECT_FALSE(SaveSubSharedCode(&error));
        EXPECT_FALSE(error.isEmpty());

        answers.messages.clear();
        DefaultSettings = true;
        answers.saveAnswer = target;
        SaveSettingsSub();
        ASSERT_EQ(answers.messages.size(), 1);
        EXPECT_TRUE(answers.messages[0].contains(QStringLiteral("could not be saved")));
        EXPECT_TRUE(DefaultSettings); // as before: nothing was saved
    }
    EXPECT_FALSE(QFileInfo::exists(targets[0]));
    EXPECT_TRUE(QFileInfo(targets[1]).isDir());
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(SettingsFiles, AnOldFileIsReplacedWhole)
{
    Launch();
    const QString target = path(QStringLiteral("old.qvs"));
    writeFile(target, QByteArray(6000, 'o')); // longer than any settings file
    FileActive = target;
    ASSERT_TRUE(SaveSubSharedCode());
    const QByteArray written = readFile(target);
    EXPECT_EQ(written, SettingsFile::Encode(*SettingsFile::Decode(written)));
    EXPECT_LT(written.size(), 200);
}

TEST_F(SettingsFiles, DefaultFileIsSavedAndReadBack)
{
    Launch();
    // First start: the folder is made, there is no default file, the reset ran.
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("xdg/Quorvane"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(defaultFile()));
    EXPECT_FALSE(DefaultSettings);

    ChangeEverything();
    const std::string saved = RestoredState();
    SaveDefaultSub();
    EXPECT_EQ(FileActive, defaultFile());
    EXPECT_TRUE(QFileInfo::exists(defaultFile()));
    EXPECT_TRUE(DefaultSettings);

    // Saving again replaces the file.
    qv::SetText(cw()->CWLineCountH, QStringLiteral("9"));
    const std::string savedAgain = RestoredState();
    SaveDefaultSub();
    ResetAllSub();
    OpenDefaultSub();
    EXPECT_EQ(RestoredState(), savedAgain);
    EXPECT_TRUE(DefaultSettings);
    EXPECT_TRUE(Overlay().Visible());
    EXPECT_TRUE(answers.messages.isEmpty());
    EXPECT_NE(saved, savedAgain);
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(SettingsFiles, TheNextStartOpensWithTheDefaultFile)
{
    Launch();
    ChangeEverything();
    SaveDefaultSub();
    const Record saved = currentRecord(path(QStringLiteral("saved.qvs")));

    ResetProgramState();
    Launch();
    EXPECT_TRUE(DefaultSettings);
    EXPECT_EQ(GridColor, 0xFF123456u);
    EXPECT_EQ(CWHeight, QStringLiteral("Expert"));
    EXPECT_EQ(currentRecord(path(QStringLiteral("again.qvs"))), saved);
    EXPECT_TRUE(answers.messages.isEmpty());
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(SettingsFiles, ADamagedDefaultFileFallsBackToTheResetAndSaysSo)
{
    // A default file of a first start gives the state to compare with.
    Launch();
    const std::string reset = RestoredState();
    SaveDefaultSub();
    const QByteArray good = readFile(defaultFile());

    const QByteArray damaged[] = {QByteArray(), good.left(50), good.left(good.size() - 1), QByteArray("\x05\xFF\xFE\xFD\xFC\xFB")};
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(bytes.size());
        ResetProgramState();
        writeFile(defaultFile(), bytes);
        answers.messages.clear();
        Launch();
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(Overlay().Visible());
        EXPECT_FALSE(DefaultSettings);
        EXPECT_EQ(RestoredState(), reset);
        ASSERT_EQ(answers.messages.size(), 1);
        EXPECT_TRUE(answers.messages[0].contains(QStringLiteral("built-in settings")));
        EXPECT_TRUE(unhandled.empty());
    }

    // A folder in the default file's place is no file either.
    ResetProgramState();
    QFile::remove(defaultFile());
    ASSERT_TRUE(QDir().mkpath(defaultFile()));
    answers.messages.clear();
    Launch();
    EXPECT_EQ(RestoredState(), reset);
    EXPECT_EQ(answers.messages.size(), 1);
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(SettingsFiles, ADefaultFolderThatCannotBeMadeIsReported)
{
    // The application-data folder is a plain file, so nothing can be made inside it.
    writeFile(dir.filePath(QStringLiteral("plain")), QByteArray("x"));
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("plain")).toLocal8Bit());
    Launch(); // the start goes on with the built-in settings
    EXPECT_TRUE(Overlay().Visible());
    EXPECT_TRUE(answers.messages.isEmpty());

    SaveDefaultSub();
    ASSERT_EQ(answers.messages.size(), 1);
    EXPECT_TRUE(answers.messages[0].contains(QStringLiteral("could not be made")));
    EXPECT_FALSE(DefaultSettings);
    EXPECT_TRUE(unhandled.empty());
}
