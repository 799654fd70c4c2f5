#include "WorldTables.h"
#include "localisation/LanguageSupport.h"

#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageTable.h"
#include "menubar/CWMenu.h"
#include "overlay/MyOverlay.h"
#include "palette/PaletteHelpWindow.h"
#include "palette/PaletteWindow.h"
#include "util/Notify.h"
#include "windows/AboutBox.h"
#include "windows/ZoomWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QMap>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <map>

using namespace LanguageModule;

namespace {

const LanguageTable& tableOf(const char* name)
{
    const LanguageTable* t = FindTable(QString::fromLatin1(name));
    if (!t)
        throw std::runtime_error(std::string("no table ") + name);
    return *t;
}

QString target(const LanguageStep& s)
{
    return s.name.isEmpty() ? s.owner : s.owner + u'.' + s.name;
}

LanguageStep stepOf(const QString& tgt, const char* property)
{
    LanguageStep s;
    const qsizetype dot = tgt.indexOf(u'.');
    s.owner = dot < 0 ? tgt : tgt.left(dot);
    s.name = dot < 0 ? QString() : tgt.mid(dot + 1);
    s.property = QString::fromLatin1(property);
    return s;
}

// A word as a table leaves it: the table's own text, or the text it had before.
QString wordAfter(const LanguageTable& t, const QString& word, const QMap<QString, QString>& before)
{
    QString text = before.value(word);
    for (const LanguageStep& s : t.steps)
        if (s.owner == QLatin1String("LanguageModule") && s.name == word)
            text = s.text;
    return text;
}

// What a target shows, exactly: a text area's plain text turns no-break spaces into
// blanks, so its text is read from the document as stored.
std::optional<QString> shownExactly(const LanguageStep& step)
{
    if (step.owner != QLatin1String("LanguageModule") && step.owner != QLatin1String("CWMenu")
        && !step.name.isEmpty() && step.property == QLatin1String("text"))
        if (QWidget* window = WindowOf(step.owner))
            if (auto* area = window->findChild<QPlainTextEdit*>(step.name))
                return area->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
    return Shown(step);
}

struct Sample {
    const char* target;
    const char* property;
    QString text;
};

// Texts exactly as the language tables give them: blanks at either end, no-break
// spaces, a ratio written as a number, words the tables take over from another
// language.
const std::map<QString, std::vector<Sample>>& samples()
{
    static const std::map<QString, std::vector<Sample>> all = {
        {"Polish",
         {{"CWMenu.FileMenu", "text", QStringLiteral("Plik")},
          {"CWMenu.ViewPriceTime", "text", QStringLiteral("Cena rynkowa i czas ")},
          {"CWMenu.AspectRatio1", "text", QStringLiteral("0.0423611111111111")},
          {"CWMenu.HelpHomePage", "text", QStringLiteral("Odwiedź www.quorvane.com")},
          {"ControlWindow.CWAspect", "initial", QStringLiteral("Użytkownik")},
          {"ControlWindow.TabPanel", "tab2", QStringLiteral("Klawiatura")},
          {"DataWindow", "title", QStringLiteral("Współrzędne XY")},
          {"PaletteWindow.PWHue2618Text", "text", QStringLiteral("Odcień w 2.618")},
          {"LanguageModule.WordLockDeactivate", "word", QStringLiteral("Rács zárolása és deaktiválása")}}},
        {"Russian",
         {{"CWMenu.HelpMenu", "text", QStringLiteral("Помогите")},
          {"CWMenu.ViewPriceTime", "text", QStringLiteral("Piyasa fiyatı ve zaman ")},
          {"ControlWindow.CWClickText", "helptag",
           QStringLiteral("Нажмите на ссылку ниже иконок для изменения значений управления или цикл через наиболее "
                          "распространенных вариантов.\u00a0Колесико мыши также могут быть использованы для "
                          "изменения значений или вариантов.")},
          {"ControlWindow.CWAxisV", "initial", QStringLiteral("Ни один")},
          {"AboutBox.AWCloseBttn", "caption", QStringLiteral("Близко")},
          {"PaletteHelpWindow", "title", QStringLiteral("Quorvane Цветовая палитра Creator Инструкции")},
          {"LanguageModule.WordAlwaysOnTopOff", "word", QStringLiteral("Всегда на высоте »деактивируется")}}},
        {"Arabic",
         {{"CWMenu.FileMenu", "text", QStringLiteral("ملف")},
          {"CWMenu.AlwaysOnTop", "text", QStringLiteral("'دائما على رأس'")},
          {"ControlWindow.CWLineCountHText", "text", QStringLiteral("خطوط أفقية ")},
          {"ControlWindow.CWGridWidthBttn", "helptag",
           QStringLiteral("عرض الشبكة.\u00a0استخدام مفتاح shift مع عجلة الماوس لنقل الشبكة إلى اليسار أو اليمين.")},
          {"ControlWindow.CWOrientation", "initial", QStringLiteral("صورة")},
          {"ZoomWindow.ZoomFactorText", "text", QStringLiteral("أدخل عامل التكبير٪")},
          {"PaletteWindow.PWCanvasInverse", "text", QStringLiteral("معكوس الألوان مجانية")}}},
        {"Hindi",
         {{"LanguageModule.WordUnlockActivate", "word", QStringLiteral("अनलॉक और ग्रिड को सक्रिय करें")},
          {"LanguageModule.WordPixels", "word", QStringLiteral("पिक्सल")},
          {"LanguageModule.WordPercent", "word", QStringLiteral("प्रतिशत")},
          {"LanguageModule.WordUser", "word", QStringLiteral("उपयोगकर्ता")}}},
        {"Chinese",
         {{"LanguageModule.WordUnlockActivate", "word", QStringLiteral("解鎖並啟動網格")},
          {"LanguageModule.WordPixels", "word", QStringLiteral("像素")},
          {"LanguageModule.WordPercent", "word", QStringLiteral("百分之")},
          {"LanguageModule.WordUser", "word", QStringLiteral("用戶")}}},
        {"Korean",
         {{"LanguageModule.WordUnlockActivate", "word", QStringLiteral("잠금을 해제하고 그리드로 활성화")},
          {"LanguageModule.WordPixels", "word", QStringLiteral("픽셀")},
          {"LanguageModule.WordPercent", "word", QStringLiteral("퍼센트")},
          {"LanguageModule.WordUser", "word", QStringLiteral("사용자")}}},
    };
    return all;
}

// The menu items that tell a state, as a table leaves them on a shown, unlocked grid.
const std::map<QString, std::pair<QString, QString>>& stateTexts()
{
    static const std::map<QString, std::pair<QString, QString>> all = {
        {"Polish", {QStringLiteral("Ukrywanie siatki"), QStringLiteral("Wyłącz siatkę")}},
        {"Russian", {QStringLiteral("Скрыть сетку"), QStringLiteral("Блокировка и Отключение сетки")}},
        {"Arabic", {QStringLiteral("إخفاء الشبكة"), QStringLiteral("قفل وإلغاء تنشيط الشبكة")}},
        {"Hindi", {QString(), QStringLiteral("लॉक और ग्रिड निष्क्रिय")}},
        {"Chinese", {QString(), QStringLiteral("鎖定和停用網格")}},
        {"Korean", {QString(), QStringLiteral("잠금 및 그리드에게 비활성화")}},
    };
    return all;
}

// Lists as the tables of the new scripts spell them out, row by row.
const std::map<QString, std::map<QString, QStringList>>& spelledLists()
{
    static const std::map<QString, std::map<QString, QStringList>> all = {
        {"Polish", {{"CWAxisH", {"Góra", "Dół", "Góra / Dół", "Centrum", "Brak"}}}},
        {"Russian", {{"CWAxisH", {"Топ", "Дно", "Сверху / снизу", "Центр", "Ни один"}}}},
        {"Arabic", {{"CWAxisH", {"أعلى", "أسفل", "أعلى / أسفل", "مركز", "لا شيء"}}}},
        {"Hindi",
         {{"CWAspect",
           {"परिवर्तनशील", "1: फ़ाई", "1:1", "डिजिटल 4:03", "डिजिटल 16:09", "Digital 16:10", "फोटो 4x6",
            "फोटो 5x7", "फोटो 8x10", "फोटो 11x14", "कागज 3x5", "कागज 8.5x11", "कागज 8.5x14", "कागज 11x17",
            "कागज A4", "उपयोगकर्ता"}},
          {"CWShape",
           {"आयत", "त्रिभुज के अंदर", "त्रिभुज के बाहर", "Pentagon", "अंडाकार", "सर्पिल", "लेविन चिकित्सकीय",
            "Price-Time"}}}},
        {"Chinese",
         {{"CWAspect",
           {"變量", "1：披", "1:1", "數字4:3", "數字16時09分", "Digital 16:10", "4x6的照片", "5X7照片", "8×10照片",
            "照片11X14", "紙的3x5", "紙8.5X11", "紙8.5x14", "紙11X17", "紙A4", "用戶"}},
          {"CWShape", {"矩形", "三角形內", "三角形外", "Pentagon", "橢圓形", "螺旋", "萊牙科", "Price-Time"}}}},
        {"Korean",
         {{"CWAspect",
           {"변하기 쉬운", "1 : 피", "1:1", "디지털 4시 3분", "디지털 16시 9분", "Digital 16:10", "사진 4X6",
            "사진 5X7", "사진 8X10", "사진 11X14", "용지 3X5", "종이 8.5X11", "종이 8.5x14", "종이 11X17", "용지 A4",
            "사용자"}},
          {"CWShape", {"구형", "삼각형 내부", "삼각형 외부", "Pentagon", "타원", "나선", "레빈 치과", "Price-Time"}}}},
    };
    return all;
}

const char* const kUntouchedWords[] = {"Word11",  "WordDigital16x10", "WordPentagon", "WordPriceTime",
                                       "WordFace", "WordGrid",        "WordAOTOn",    "WordAOTOff"};

// A choice in every list that is not its first row, made the way a user makes it.
void chooseRows()
{
    const std::pair<const char*, int> rows[] = {{"CWShape", 1},     {"CWAxisH", 2},      {"CWAxisV", 3},
                                                {"CWOrientation", 1}, {"CWAspect", 7},    {"CWBorderType", 3},
                                                {"CWRatio", 9},     {"CWProgressionH", 1}, {"CWProgressionV", 1}};
    for (const auto& [list, row] : rows)
        qv::SetListIndex(ListOf(list), row);
}

std::map<QString, int> chosenRows()
{
    std::map<QString, int> rows;
    for (const auto& [list, words] : ListWords())
        rows[QString::fromLatin1(list)] = ListOf(list)->currentIndex();
    return rows;
}

} // namespace

// Each table has the English table's steps in the same order, less only the steps its
// language leaves out; it writes every word but the eight no table writes.
TEST(WorldTableData, StepsFollowTheEnglishTable)
{
    const LanguageTable& english = tableOf("English");
    for (const WorldTable& w : WorldTables()) {
        SCOPED_TRACE(w.name);
        const LanguageTable& t = tableOf(w.name);
        EXPECT_EQ(t.language, QString::fromLatin1(w.name));

        QList<std::pair<QString, QString>> expected, actual;
        for (const LanguageStep& s : english.steps) {
            const std::pair<QString, QString> key{target(s), s.property};
            if (std::find(w.lacks.begin(), w.lacks.end(), key) == w.lacks.end())
                expected.append(key);
        }
        QSet<QString> words;
        for (const LanguageStep& s : t.steps) {
            actual.append({target(s), s.property});
            EXPECT_FALSE(s.text.isEmpty()) << target(s).toStdString();
            if (s.owner == QLatin1String("LanguageModule"))
                words.insert(s.name);
        }
        EXPECT_EQ(actual, expected);
        const auto lackedWords = std::count_if(w.lacks.begin(), w.lacks.end(), [](const auto& lack) {
            return lack.first.startsWith(QLatin1String("LanguageModule."));
        });
        EXPECT_EQ(words.size(), 78 - lackedWords);
        for (const char* word : kUntouchedWords)
            EXPECT_FALSE(words.contains(QLatin1String(word))) << word;
    }
}

// Applying a language sets every target its table names in the live windows (all of them
// open, so no target is skipped), stores the
// language's name, writes the texts as the table gives them, rebuilds the nine lists from
// its words with each list's choice kept, and leaves the untouched words alone. Applying
// it again changes nothing.
TEST_F(LanguageTest, EachTableReachesEveryTargetAndKeepsTheChoices)
{
    PaletteWindow::Instance();
    PaletteHelpWindow::Instance();
    AboutBox::Instance();
    ZoomWindow::Instance();
    ControlModule::o->SetVisible(true);  // the palette window hid the grid as it opened
    for (const WorldTable& w : WorldTables()) {
        SCOPED_TRACE(w.name);
        LanguageEnglish();
        chooseRows();
        const std::map<QString, int> rowsBefore = chosenRows();
        const double aspect = ControlModule::Aspect, ratio = ControlModule::Ratio;
        const auto axisH = ControlModule::AxisH, progressionV = ControlModule::ProgressionV;
        QMap<QString, QString> wordsBefore;
#define QV_KEEP_WORD(name, def) wordsBefore.insert(QStringLiteral(#name), LanguageModule::name);
        QV_LANGUAGE_WORDS(QV_KEEP_WORD)
#undef QV_KEEP_WORD

        ASSERT_NO_THROW(w.apply());
        EXPECT_EQ(LanguageSetting, QString::fromLatin1(w.name));

        // Every target holds the table's last text for it; the state items hold the text of
        // the state the grid is in (shown, unlocked).
        const LanguageTable& t = tableOf(w.name);
        std::map<QString, const LanguageStep*> last;
        const bool gridShown = ControlModule::o->Visible(), gridLocked = ControlModule::GridLockStatus;
        for (const LanguageStep& s : t.steps) {
            if (s.property.startsWith(QLatin1String("text."))) {
                const bool on = s.name == QLatin1String("GridVisible") ? gridShown : gridLocked;
                if ((s.property == QLatin1String("text.on")) != on)
                    continue;
            }
            last[target(s) + u'/' + s.property.left(4)] = &s;
        }
        for (const auto& [key, step] : last) {
            const std::optional<QString> shown = shownExactly(*step);
            ASSERT_TRUE(shown) << "no window for " << key.toStdString();
            EXPECT_EQ(*shown, step->text) << key.toStdString();
        }

        for (const Sample& s : samples().at(QString::fromLatin1(w.name)))
            EXPECT_EQ(Shown(stepOf(QString::fromLatin1(s.target), s.property)).value_or(QString()), s.text)
                << s.target;
        const auto& [visibleText, lockText] = stateTexts().at(QString::fromLatin1(w.name));
        if (!visibleText.isEmpty()) {
            EXPECT_EQ(MenuItem(QStringLiteral("GridVisible"))->text(), visibleText);
        }
        EXPECT_EQ(MenuItem(QStringLiteral("GridLock"))->text(), lockText);

        // The lists: the table's words in row order, the same row chosen, the same settings.
        for (const auto& [list, words] : ListWords()) {
            QStringList rows;
            for (const QString& word : words)
                rows.append(wordAfter(t, word, wordsBefore));
            EXPECT_EQ(RowsOf(ListOf(list)), rows) << list;
        }
        for (const auto& [list, rows] : spelledLists().at(QString::fromLatin1(w.name)))
            EXPECT_EQ(RowsOf(ListOf(list.toLatin1().constData())), rows) << list.toStdString();
        EXPECT_EQ(chosenRows(), rowsBefore);
        EXPECT_DOUBLE_EQ(ControlModule::Aspect, aspect);
        EXPECT_DOUBLE_EQ(ControlModule::Ratio, ratio);
        EXPECT_EQ(ControlModule::AxisH, axisH);
        EXPECT_EQ(ControlModule::ProgressionV, progressionV);
        EXPECT_EQ(MenuItem(QStringLiteral("ViewMenu"))->text(), WordViewQV);

        for (const char* word : kUntouchedWords)
            EXPECT_EQ(*WordByName(QLatin1String(word)), wordsBefore.value(QLatin1String(word))) << word;
        EXPECT_EQ(Word11, QStringLiteral("1:1"));
        EXPECT_EQ(WordPriceTime, QStringLiteral("Price-Time"));

        ASSERT_NO_THROW(w.apply());
        for (const auto& [key, step] : last) {
            if (const std::optional<QString> shown = shownExactly(*step)) {
                EXPECT_EQ(*shown, step->text) << key.toStdString();
            }
        }
        EXPECT_EQ(chosenRows(), rowsBefore);
    }
    EXPECT_TRUE(unhandled.empty());
}

// The Russian table writes neither the always-on-top item nor WordAlwaysOnTopOn: both
// keep what the language before gave them.
TEST_F(LanguageTest, RussianKeepsTheAlwaysOnTopTextsOfTheLanguageBefore)
{
    QStringList before = {QStringLiteral("English"), QStringLiteral("Polish"), QStringLiteral("Korean")};
    if (FindTable(QStringLiteral("German")))
        before.prepend(QStringLiteral("German"));
    for (const QString& language : before) {
        SCOPED_TRACE(language.toStdString());
        ASSERT_TRUE(ApplyLanguage(language));
        const QString item = MenuItem(QStringLiteral("AlwaysOnTop"))->text();
        const QString word = WordAlwaysOnTopOn;
        LanguageRussian();
        EXPECT_EQ(LanguageSetting, QStringLiteral("Russian"));
        EXPECT_EQ(MenuItem(QStringLiteral("AlwaysOnTop"))->text(), item);
        EXPECT_EQ(WordAlwaysOnTopOn, word);
        EXPECT_EQ(WordAlwaysOnTopOff, QStringLiteral("Всегда на высоте »деактивируется"));
    }
    EXPECT_EQ(MenuItem(QStringLiteral("AlwaysOnTop"))->text(), QStringLiteral("'항상 위'"));
}

// The Chinese table writes no caption of the quick-start button: it keeps the one the
// language before gave it, or its design caption when none did.
TEST_F(LanguageTest, ChineseKeepsTheQuickStartCaptionOfTheLanguageBefore)
{
    auto caption = [] {
        return ControlWindow::Instance()->findChild<QAbstractButton*>(QStringLiteral("QuickStartBttn"))->text();
    };
    LanguageChinese();
    EXPECT_EQ(caption(), QStringLiteral("Quick Start / Demo Video"));
    LanguageKorean();
    LanguageChinese();
    EXPECT_EQ(caption(), QStringLiteral("빠른 시작 / 데모 동영상"));
    LanguagePolish();
    LanguageChinese();
    EXPECT_EQ(caption(), QStringLiteral("Szybki Start / Video Demo"));
    EXPECT_EQ(ControlWindow::Instance()->findChild<QAbstractButton*>(QStringLiteral("QuickStartBttn"))->toolTip(),
              QStringLiteral("造訪 www.quorvane.com 取得快速入門指南、範例、教學及其他文件"));
}

// In the tables whose lock words are the table's own two lock texts, locking and
// unlocking show exactly those texts; the product, its site and its author are named as
// the tables require.
TEST_F(LanguageTest, LockTextsAndNamesOfTheNewScriptTables)
{
    struct Case {
        void (*apply)();
        const char* locked;
        const char* unlocked;
        QStringList authorParts;
    } cases[] = {
        {LanguageHindi, "अनलॉक और ग्रिड को सक्रिय करें", "लॉक और ग्रिड निष्क्रिय", {"ओरिन", "Velmarsh"}},
        {LanguageChinese, "解鎖並啟動網格", "鎖定和停用網格", {"奥林", "韦马什"}},
        {LanguageKorean, "잠금을 해제하고 그리드로 활성화", "잠금 및 그리드에게 비활성화", {"오린", "Velmarsh"}},
    };
    ControlWindow* cw = ControlWindow::Instance();
    for (const Case& c : cases) {
        c.apply();
        SCOPED_TRACE(LanguageSetting.toStdString());
        cw->CWGridLockBttn_Action();
        ASSERT_TRUE(ControlModule::GridLockStatus);
        EXPECT_EQ(MenuItem(QStringLiteral("GridLock"))->text(), QString::fromUtf8(c.locked));
        c.apply();  // a switch while locked offers to unlock
        EXPECT_EQ(MenuItem(QStringLiteral("GridLock"))->text(), QString::fromUtf8(c.locked));
        cw->CWGridLockBttn_Action();
        EXPECT_EQ(MenuItem(QStringLiteral("GridLock"))->text(), QString::fromUtf8(c.unlocked));

        EXPECT_TRUE(MenuItem(QStringLiteral("HelpAbout"))->text().contains(QLatin1String("Quorvane")));
        EXPECT_TRUE(WordPWHelp1.startsWith(QLatin1String("QUORVANE")));
        EXPECT_TRUE(MenuItem(QStringLiteral("HelpHomePage"))->text().contains(QLatin1String("www.quorvane.com")));
        const QString brevanta = cw->findChild<QAbstractButton*>(QStringLiteral("BrevantaBttn"))->toolTip();
        EXPECT_TRUE(brevanta.contains(QLatin1String("www.brevanta.com")));
        EXPECT_TRUE(brevanta.contains(QLatin1String("Quorvane")));
        for (const QString& part : c.authorParts)
            EXPECT_TRUE(brevanta.contains(part)) << part.toStdString();
    }
    EXPECT_TRUE(unhandled.empty());
}

// A settings file written in a language holds that language's words and name; read back
// under English, it puts the language in force again with every list's choice.
TEST_F(LanguageTest, SettingsFileInEachLanguageReadsBackItsLanguageAndChoices)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const WorldTable& w : WorldTables()) {
        SCOPED_TRACE(w.name);
        w.apply();
        chooseRows();
        const std::map<QString, int> rows = chosenRows();
        const QString shape = qv::TextOf(ListOf("CWShape"));
        ControlModule::FileActive = dir.filePath(QString::fromLatin1(w.name) + QStringLiteral(".qvs"));
        ASSERT_TRUE(ControlModule::SaveSubSharedCode());

        LanguageEnglish();
        for (const auto& [list, words] : ListWords())
            qv::SetListIndex(ListOf(list), 0);
        QString error;
        ASSERT_TRUE(ControlModule::OpenSubSharedCode(&error)) << error.toStdString();
        EXPECT_EQ(LanguageSetting, QString::fromLatin1(w.name));
        EXPECT_EQ(chosenRows(), rows);
        EXPECT_EQ(qv::TextOf(ListOf("CWShape")), shape);
    }
    EXPECT_TRUE(unhandled.empty());
}
