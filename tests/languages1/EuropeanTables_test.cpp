// The German, Italian, French, Spanish, Portuguese, Turkish and Hungarian tables against
// the live windows: every target reached, the texts exactly as the tables give them, the
// option lists rebuilt in the new words with their choices kept.
#include "localisation/LanguageSupport.h"

#include "app/ControlModule.h"
#include "localisation/LanguageModule.h"
#include "localisation/LanguageTable.h"
#include "menubar/CWMenu.h"
#include "overlay/MyOverlay.h"
#include "palette/PaletteHelpWindow.h"
#include "palette/PaletteWindow.h"
#include "util/Fault.h"
#include "util/Notify.h"
#include "windows/AboutBox.h"
#include "windows/ZoomWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QSet>
#include <QTemporaryDir>
#include <map>

using namespace LanguageModule;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

struct Sample {
    const char* target;    // as a table names it: "CWMenu.ViewPentagons", "LanguageModule.WordTop" ...
    const char* property;
    const char* text;
};

struct Language {
    const char* name;
    void (*apply)();
    int steps;  // the language name and the closing rebuild are the engine's, not steps
    int words;
    std::vector<Sample> samples;
};

// A handful of texts per table, copied from the tables as written (not from our data):
// a menu item, a label, a help tag, words, and the letters and invisible characters
// that an extraction could lose.
const std::vector<Language>& languages()
{
    static const std::vector<Language> list = {
        {"German", &LanguageGerman, 366, 71,
         {{"CWMenu.ViewPentagons", "text", "Fünfecke "},
          {"CWMenu.DefaultSave", "text", "Als Standardeinst. speichern"},
          {"ControlWindow.CWGridHeightText", "text", "H Höhe"},
          {"ControlWindow.CWProgressionH", "helptag",
           "Progressionstyp für horizontale Rasterlinien: Einwärts: 1 zu 0 um 0.618 oder das ausgewählte "
           "Linienverhältnis. Auswärts: 1 zu ∞ um 1.618 oder das ausgewählte Linienverhältnis."},
          {"ControlWindow.TabPanel", "tab2", "Tasten"},
          {"DataWindow", "title", "XY Koordinaten"},
          {"PaletteWindow.PWCanvasInverse", "text", "Zusätzliche Inversfarben"},
          {"PaletteHelpWindow", "title", "Quorvane Farbpaletten-Generator Anleitung"},
          {"ZoomWindow", "title", "Passen Sie Größe Fenster"},
          {"AboutBox.AWCloseBttn", "caption", "Schliessen"},
          {"LanguageModule.WordTriangleOutside", "word", "Dreiecke außen"},
          {"LanguageModule.WordQuorvaneGoldenRatioColorPalette", "word", "Quor Vane Goldener Schnitt-Farbpalette"},
          {"LanguageModule.WordPWHelp7", "word",
           "FARBPALETTE IN DEN ZWISCHENSPEICHER KOPIEREN - Klicken Sie auf Kopieren, um die Farbpalette in den "
           "Zwischenspeicher zu kopieren und sie in anderen Bildbearbeitungsprogrammen verfügbar zu machen.  In den "
           "meisten Programmen können dann die Farbmuster für Ihr Bild übernommen werden."}}},
        {"Italian", &LanguageItalian, 373, 78,
         {{"CWMenu.BorderSizeAdvanced", "text", "Più: Vedi modalità avanzata"},
          {"CWMenu.ViewPriceTime", "text", "Prezzo di mercato e il tempo "},
          {"ControlWindow.CWClickText", "text", "Proprietà griglia"},
          {"ControlWindow.CWAxisHBttn", "helptag", "Ad asse orizzontale"},
          {"DataWindow.DWDisplayText", "text", "Modalità di visualizzazione"},
          {"PaletteWindow.RGBColor2618", "text", "Colore 2,618"},
          {"LanguageModule.WordPWHelp1", "word", "Tavolozza dei colori Golden Ratio QUORVANE '' ISTRUZIONI"},
          {"LanguageModule.WordRight", "word", "Diritto"},
          {"LanguageModule.WordDigital4x3", "word", "Digital 04:03"}}},
        {"French", &LanguageFrench, 373, 78,
         {{"CWMenu.ViewPriceTime", "text", "Prix \u200B\u200Bdu marché et le temps "},
          {"CWMenu.ViewSquares", "text", "Carrés"},
          {"ControlWindow.CWColorText", "text", "Coleur Ligne"},
          {"ControlWindow.CWOrientation", "helptag",
           "Orientation de la grille en mode paysage ou portrait lorsque l'un quelconque ratio d'aspect autre que "
           "«variable» est choisie"},
          {"ControlWindow.TabPanel", "tab2", "Keys"},
          {"DataWindow.DWDisplayText", "text", "Mode d'affichage"},
          {"LanguageModule.WordLeft", "word", "À gauche"},
          {"LanguageModule.WordAlwaysOnTopOn", "word", "Toujours au-dessus' activer "}}},
        {"Spanish", &LanguageSpanish, 373, 78,
         {{"CWMenu.PhiGridPhi1Inwardby618", "text", "Dentro: 1 a 0\u00A0por 0,618\u00A0ó la proporción de la línea elegida"},
          {"CWMenu.AspectRatioPhi", "text", "1:Phi"},
          {"ControlWindow.CWLineCountHText", "text", "Líneas Hor"},
          {"ControlWindow.CWGridHeightBttn", "helptag",
           " up or down. Usar la llave de desplazamiento con la rueda del ratón para mover la red hacia arriba o "
           "abajo."},
          {"PaletteWindow.PWHue1618Text", "text", "Tono en 1,618"},
          {"LanguageModule.WordSqRootPhi", "word", "Raíz cuadrada de Fi "},
          {"LanguageModule.WordFile", "word", "Exped."},
          {"CWMenu.FileMenu", "text", "Exped."}}},
        {"Portuguese", &LanguagePortuguese, 374, 78,
         {{"CWMenu.AlwaysOnTop", "text", "'Sempre em cima' "},
          {"CWMenu.Levin1LineCenter", "text", "Dentes Center / Lip -"},
          {"ControlWindow.CWProgressionVText", "text", "Progressão Ver"},
          {"ControlWindow.CWGridVisibleBttn", "helptag", "Mostrar ou ocultar a grade"},
          {"PaletteWindow.SavePaletteBttn", "caption", "Salvar Palette"},
          {"LanguageModule.WordCheckForUpdate", "word", "Verificar atualização "},
          {"LanguageModule.WordPWHelp1", "word", "PALETA Razão Áurea QUORVANE 'COLOR INSTRUÇÕES"}}},
        {"Turkish", &LanguageTurkish, 374, 78,
         {{"CWMenu.AspectRatio1", "text", "0.0423611111111111"},
          {"CWMenu.HelpQuickStart", "text", "Hızlı Başlangıç \u200B\u200B(Online)"},
          {"CWMenu.ViewMenu", "text", "Görnm"},
          {"ControlWindow.CWLineCountHText", "text", "Hatları yatay"},
          {"ControlWindow.CWGridWidthBttn", "helptag",
           "Izgara genişliği.\u00A0Sol ızgara veya sağa hareket ettirmek için fare tekerleği ile shift tuşu "
           "kullanın."},
          {"PaletteWindow.SavePaletteBttn", "caption", "Kaydet Palet"},
          {"LanguageModule.WordInward", "word", "Içinde"},
          {"LanguageModule.WordUnlockActivate", "word", "Rács feloldása és aktiválása"},
          {"LanguageModule.WordPWHelp1", "word", "QUORVANE 'ALTIN \u200B\u200BORAN' Renk Paleti TALİMATI"}}},
        {"Hungarian", &LanguageHungarian, 374, 78,
         {{"CWMenu.HelpAbout", "text", "A Quorvane-ról"},
          {"CWMenu.ViewPentagon", "text", "Pentagon "},
          {"ControlWindow.CWLineCountHText", "text", "Vizszintes vonalak"},
          {"ControlWindow.CWPaletteWindowBttn", "helptag", "Quorvarne Színpaletta Generátor"},
          {"DataWindow.DWDisplayText", "text", "Kijelzőmód"},
          {"AboutBox", "title", "A Quorvane"},
          {"LanguageModule.WordPWHelp1", "word", "QUORVANE 'ARANYMETSZéS' SZíNPALETTA INSTRUKCIóK"},
          {"LanguageModule.WordPaper85x14", "word", "Papír 8,5x14"}}},
    };
    return list;
}

LanguageStep stepOf(const char* target, const char* property)
{
    const QString t = QString::fromLatin1(target);
    const qsizetype dot = t.indexOf(u'.');
    LanguageStep s;
    s.owner = dot < 0 ? t : t.left(dot);
    s.name = dot < 0 ? QString() : t.mid(dot + 1);
    s.property = QString::fromLatin1(property);
    return s;
}

QString key(const LanguageStep& s)
{
    const QString prop = s.property.startsWith(QLatin1String("text.")) ? QStringLiteral("text") : s.property;
    return s.owner + u'.' + s.name + u'/' + prop;
}

// The nine option lists and their rows, by word, as the closing rebuild lays them out.
const std::vector<std::pair<const char*, QStringList>>& listWords()
{
    static const std::vector<std::pair<const char*, QStringList>> lists = {
        {"CWAxisH", {"WordTop", "WordBottom", "WordTopBottom", "WordCenter", "WordNone"}},
        {"CWAxisV", {"WordLeft", "WordRight", "WordLeftRight", "WordCenter", "WordNone"}},
        {"CWOrientation", {"WordLandscape", "WordPortrait"}},
        {"CWAspect",
         {"WordVariable2", "Word1Phi", "Word11", "WordDigital4x3", "WordDigital16x9", "WordDigital16x10", "WordPhoto4x6",
          "WordPhoto5x7", "WordPhoto8x10", "WordPhoto11x14", "WordPaper3x5", "WordPaper85x11", "WordPaper85x14",
          "WordPaper11x17", "WordPaperA4", "WordUser"}},
        {"CWBorderType",
         {"WordLineLight", "WordLightOnly", "WordLineDark", "WordDarkOnly", "WordLineOnly", "WordNoBorder"}},
        {"CWRatio",
         {"WordPhi", "WordSqRootPhi", "WordMarquardtRatio", "WordSilverRatio", "WordFibonacciSeries", "WordPhiSquared",
          "Word1", "Word2", "Word3", "WordSqRoot2", "WordSqRoot3", "WordSqRoot5", "WordUser"}},
        {"CWShape",
         {"WordRectangle", "WordTriangleInside", "WordTriangleOutside", "WordPentagon", "WordOval", "WordSpiral",
          "WordLevinDental", "WordPriceTime"}},
        {"CWProgressionH", {"WordInward", "WordOutward"}},
        {"CWProgressionV", {"WordInward", "WordOutward"}},
    };
    return lists;
}

// No table writes these; they read the same in every language.
const std::map<const char*, const char*> kUntouchedWords = {
    {"Word11", "1:1"},           {"WordDigital16x10", "Digital 16:10"},
    {"WordPentagon", "Pentagon"}, {"WordPriceTime", "Price-Time"},
    {"WordFace", "Face"},         {"WordGrid", "Grid"},
    {"WordAOTOn", "Activate 'Always on Top'"}, {"WordAOTOff", "Deactivate 'Always on Top'"},
};

// What a target shows, with the text area's own characters: its plain text turns
// no-break spaces into blanks, which would hide exactly what is checked here.
std::optional<QString> shownExactly(const LanguageStep& step)
{
    if (step.property == QLatin1String("text") && !step.name.isEmpty()) {
        if (QWidget* window = WindowOf(step.owner)) {
            if (auto* area = window->findChild<QPlainTextEdit*>(step.name))
                return area->document()->toRawText();
        }
    }
    return Shown(step);
}

// The closing rebuild writes the menu titles again, from the words.
QString finalText(const LanguageStep& step)
{
    static const std::map<QString, const char*> titles = {
        {"FileMenu", "WordFile"}, {"ViewMenu", "WordViewQV"}, {"HelpMenu", "WordHelp"}};
    if (step.owner == QLatin1String("CWMenu"))
        if (auto it = titles.find(step.name); it != titles.end())
            return *WordByName(QLatin1String(it->second));
    return step.text;
}

class TableTest : public LanguageTest, public ::testing::WithParamInterface<Language> {};

void PrintTo(const Language& language, std::ostream* os) { *os << language.name; }

std::string nameOf(const ::testing::TestParamInfo<Language>& info) { return info.param.name; }

} // namespace

// Each table is the English table's sequence of targets, less what its language leaves
// out: the tables of 374 steps give no text for the shown-grid item while the grid is
// hidden, and the German one writes seven fewer words (read by nothing).
TEST(EuropeanTableData, SameTargetsInTheSameOrderAsEnglish)
{
    const LanguageTable* english = FindTable(QStringLiteral("English"));
    ASSERT_TRUE(english);
    const QStringList germanLeavesOut = {"WordAlwaysOnTopOn", "WordAlwaysOnTopOff", "WordBorderImageArea",
                                         "WordCheckForUpdate", "WordQuorvaneColorPalette", "WordTriangle",
                                         "WordUserProjectDimensions"};
    for (const Language& lang : languages()) {
        SCOPED_TRACE(lang.name);
        const LanguageTable* t = FindTable(u(lang.name));
        ASSERT_TRUE(t);
        EXPECT_EQ(t->language, u(lang.name));
        EXPECT_EQ(t->steps.size(), lang.steps);
        const bool short374 = lang.steps < 374;
        QStringList expected, actual;
        for (const LanguageStep& s : english->steps) {
            if (short374 && s.name == QLatin1String("GridVisible") && s.property == QLatin1String("text.off"))
                continue;
            if (u(lang.name) == QLatin1String("German") && germanLeavesOut.contains(s.name))
                continue;
            expected.append(s.owner + u'.' + s.name + u' ' + s.property);
        }
        QSet<QString> words;
        for (const LanguageStep& s : t->steps) {
            actual.append(s.owner + u'.' + s.name + u' ' + s.property);
            if (s.owner == QLatin1String("LanguageModule"))
                words.insert(s.name);
        }
        EXPECT_EQ(actual, expected);
        EXPECT_EQ(words.size(), lang.words);
        for (const auto& [word, text] : kUntouchedWords)
            EXPECT_FALSE(words.contains(QLatin1String(word))) << word;
    }
}

// Applying the table stores its language name and sets every target it names in the
// windows (none missing), with exactly the table's texts; the nine lists are rebuilt
// from its words, and the words no table sets keep their defaults.
TEST_P(TableTest, ReachesEveryTargetWithItsExactText)
{
    const Language& lang = GetParam();
    // Every window a table reaches exists, so that each of its targets is checked.
    PaletteWindow::Instance();
    PaletteHelpWindow::Instance();
    AboutBox::Instance();
    ZoomWindow::Instance();
    ControlModule::o->SetVisible(true);  // the palette put the grid out of the way
    ControlModule::GridLockStatus = false;
    const LanguageTable* t = FindTable(u(lang.name));
    ASSERT_TRUE(t);
    std::map<QString, const LanguageStep*> last;
    for (const LanguageStep& s : t->steps) {
        if (s.property == QLatin1String("text.off") || s.property == QLatin1String("text.on")) {
            // Shown and unlocked: "on" for the visibility item, "off" for the lock.
            const bool wantOn = s.name == QLatin1String("GridVisible");
            if ((s.property == QLatin1String("text.on")) != wantOn)
                continue;
        }
        last[key(s)] = &s;
    }

    ASSERT_NO_THROW(lang.apply());
    EXPECT_EQ(LanguageSetting, u(lang.name));

    QMap<QString, int> checked;
    QSet<QString> absent;
    for (const auto& [k, step] : last) {
        const std::optional<QString> shown = shownExactly(*step);
        if (!shown) {
            absent.insert(step->owner);
            continue;
        }
        EXPECT_EQ(*shown, finalText(*step)) << k.toStdString();
        ++checked[step->owner];
    }
    EXPECT_EQ(checked.value("CWMenu"), 85);
    EXPECT_EQ(checked.value("LanguageModule"), lang.words);
    const std::map<const char*, int> perWindow = {{"ControlWindow", 110}, {"DataWindow", 9}, {"PaletteWindow", 37},
                                                  {"PaletteHelpWindow", 1}, {"ZoomWindow", 2}, {"AboutBox", 5}};
    for (const auto& [window, count] : perWindow)
        EXPECT_EQ(checked.value(window), count) << window;
    EXPECT_TRUE(absent.isEmpty()) << absent.values().join(u' ').toStdString();

    for (const Sample& s : lang.samples) {
        const LanguageStep step = stepOf(s.target, s.property);
        EXPECT_EQ(shownExactly(step).value_or(QStringLiteral("<no window>")), u(s.text)) << s.target;
    }

    for (const auto& [list, words] : listWords()) {
        QStringList rows;
        for (const QString& w : words)
            rows.append(*WordByName(w));
        EXPECT_EQ(RowsOf(ListOf(list)), rows) << list;
    }
    for (const auto& [word, text] : kUntouchedWords)
        EXPECT_EQ(*WordByName(QLatin1String(word)), QLatin1String(text)) << word;
    EXPECT_EQ(RowsOf(ListOf("CWAspect")).at(5), QStringLiteral("Digital 16:10"));
    EXPECT_EQ(RowsOf(ListOf("CWShape")).at(7), QStringLiteral("Price-Time"));
    EXPECT_EQ(MenuItem(QStringLiteral("ViewMenu"))->text(), WordViewQV);
    // Items no table names keep their own texts.
    EXPECT_EQ(MenuItem(QStringLiteral("LanguageGermanDeutsch"))->text(), QStringLiteral("Deutsch (German)"));

    // Once more: the same texts again.
    ASSERT_NO_THROW(lang.apply());
    for (const auto& [k, step] : last) {
        if (auto shown = shownExactly(*step)) {
            EXPECT_EQ(*shown, finalText(*step)) << k.toStdString();
        }
    }
    EXPECT_TRUE(unhandled.empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, TableTest, ::testing::ValuesIn(languages()), nameOf);

namespace {
struct ListChoice {
    const char* list;
    int row;  // not the row the program starts with
    QStringList german, french;
};

const std::vector<ListChoice>& listChoices()
{
    static const std::vector<ListChoice> choices = {
        {"CWAxisH", 2, {"Oben", "Unten", "Oben/Unten", "Zentriert", "Keine"},
         {"Haut", "Bas", "Haut / Bas", "Centre", "Aucun"}},
        {"CWAxisV", 3, {"Links", "Rechts", "Links/Rechts", "Zentriert", "Keine"},
         {"À gauche", "Droit", "Gauche/Droite", "Centre", "Aucun"}},
        {"CWOrientation", 1, {"Querformat", "Hochformat"}, {"Paysage", "Portrait"}},
        {"CWAspect", 7,
         {"Variabel", "1:Phi", "1:1", "Digital 4:3", "Digital 16:9", "Digital 16:10", "Foto 4x6", "Foto 5x7",
          "Foto 8x10", "Foto 11x14", "Papier 3x5", "Papier 8,5x11", "Papier 8,5x14", "Papier 11x17", "Papier A4",
          "Benutzerdefiniert"},
         {"Variable", "1: Phi", "1:1", "Digital 04:03", "Digital 16:09", "Digital 16:10", "Photo 4x6", "Photo 5x7",
          "Photo 8x10", "Photo 11x14", "Livre 3x5", "Livre 8.5x11", "Livre 8.5x14", "Papier 11x17", "Papier A4",
          "Utilisateur"}},
        {"CWBorderType", 3, {"Linie/hell", "Nur hell", "Linie/dunkel", "Nur dunkel", "Nur Linie", "Kein Rahmen"},
         {"Ligne/Lumière", "Seule lumière", "Ligne/Ombre", "Ombre seulement", "Ligne seulement", "Sans Bordure"}},
        {"CWRatio", 9,
         {"Phi", "Sq Wurzel Phi", "Marquardt Verhältnis", "Silber-Verhältnis", "Fibonacci Serie", "Phi Quadrat", "1",
          "2", "3", "Sq Wurzel 2", "Sq Wurzel 3", "Sq Wurzel 5", "Benutzerdefiniert"},
         {"Phi", "Racine carrée Phi", "Marquardt Ratio", "Ratio argent", "Série de Fibonacci", "Phi Carre", "1", "2",
          "3", "Racine carrée 2", "Racine carrée 3", "Racine carrée 5", "Utilisateur"}},
        {"CWShape", 1,
         {"Rechteck", "Dreiecke innen", "Dreiecke außen", "Pentagon", "Oval", "Spirale", "Levin Dental", "Price-Time"},
         {"Rectangle", "Triangles intérieur", "Triangles extérieur", "Pentagon", "Ovale", "Spirale", "Levin dentaire",
          "Price-Time"}},
        {"CWProgressionH", 1, {"Einwärts", "Auswärts"}, {"Dans", "Sortie"}},
        {"CWProgressionV", 1, {"Einwärts", "Auswärts"}, {"Dans", "Sortie"}},
    };
    return choices;
}

// The settings the nine lists stand for.
struct ListState {
    int64_t axisH, axisV, orientation, progressionH, progressionV;
    double aspect, ratio;
    bool operator==(const ListState&) const = default;
};
ListState listState()
{
    using namespace ControlModule;
    return {AxisH, AxisV, Orientation, ProgressionH, ProgressionV, Aspect, Ratio};
}
} // namespace

// English, then German, then French: each list holds the new language's rows and still
// shows the option chosen before, and the settings behind the lists stay as they were.
TEST_F(LanguageTest, SwitchingLanguagesKeepsEveryListsChoice)
{
    LanguageEnglish();
    for (const ListChoice& c : listChoices()) {
        QComboBox* box = ListOf(c.list);
        ASSERT_TRUE(box) << c.list;
        ASSERT_NE(box->currentIndex(), c.row) << c.list;
        qv::SetListIndex(box, c.row);
    }
    for (const ListChoice& c : listChoices())
        ASSERT_EQ(ListOf(c.list)->currentIndex(), c.row) << c.list;
    const ListState chosen = listState();
    const QString borderWord = WordDarkOnly;
    ASSERT_EQ(ControlModule::BorderType, borderWord);

    struct Step {
        void (*apply)();
        QStringList ListChoice::*rows;
        const char* darkOnly;
    } steps[] = {{&LanguageGerman, &ListChoice::german, "Nur dunkel"}, {&LanguageFrench, &ListChoice::french, "Ombre seulement"}};
    for (const Step& s : steps) {
        s.apply();
        for (const ListChoice& c : listChoices()) {
            QComboBox* box = ListOf(c.list);
            EXPECT_EQ(RowsOf(box), c.*(s.rows)) << c.list;
            EXPECT_EQ(box->currentIndex(), c.row) << c.list;
            EXPECT_EQ(qv::TextOf(box), (c.*(s.rows)).at(c.row)) << c.list;
        }
        EXPECT_TRUE(listState() == chosen);
        EXPECT_EQ(ControlModule::BorderType, u(s.darkOnly));
    }
    EXPECT_EQ(LanguageSetting, QStringLiteral("French"));
    EXPECT_TRUE(unhandled.empty());
}

// The lock and visibility items offer the action that fits the grid's state. A table
// that gives only the lock text takes its own unlock word while the grid is locked (the
// text the lock command writes there); one without a show text leaves that item alone.
TEST_F(LanguageTest, StateItemsFollowTheGridInEveryTable)
{
    struct Case {
        void (*apply)();
        bool shown, locked;
        const char* visibleText;  // nullptr: left as it was
        const char* lockText;
    } cases[] = {
        {&LanguageGerman, true, false, "Raster verbergen", "Raster fixieren und deaktivieren"},
        {&LanguageGerman, false, true, nullptr, "Raster freistellen und aktivieren"},
        {&LanguageFrench, false, true, nullptr, "Débloquer et activer la grille"},
        {&LanguagePortuguese, false, true, "Show da grade", "Desbloquear e ativar Grade"},
        {&LanguagePortuguese, true, false, "Ocultar a grade", "Bloquear e desativar Grade"},
        {&LanguageTurkish, false, true, "Izgara göster", "Unlock ve ızgara etkinleştirin"},
        {&LanguageHungarian, true, false, "Rácsot elrejt", "Rács zárolása és deaktiválása"},
    };
    for (const Case& c : cases) {
        ControlModule::o->SetVisible(c.shown);
        ControlModule::GridLockStatus = c.locked;
        const QString visibleBefore = MenuItem(QStringLiteral("GridVisible"))->text();
        c.apply();
        SCOPED_TRACE(LanguageSetting.toStdString());
        EXPECT_EQ(MenuItem(QStringLiteral("GridVisible"))->text(), c.visibleText ? u(c.visibleText) : visibleBefore);
        EXPECT_EQ(MenuItem(QStringLiteral("GridLock"))->text(), u(c.lockText));
    }
}

// The name is stored before anything that can fail: a menu bar without the support
// item stops German at that row, with the rows before it German and the rest (the
// control window, the words, the lists) in the language before.
TEST_F(LanguageTest, GermanStopsAtAMissingItemWithItsNameStored)
{
    LanguageEnglish();
    delete MenuItem(QStringLiteral("HelpSupport"));
    const QString homeBefore = MenuItem(QStringLiteral("HelpHomePage"))->text();
    EXPECT_THROW(LanguageGerman(), qv::NilObjectException);
    EXPECT_EQ(LanguageSetting, QStringLiteral("German"));
    EXPECT_EQ(MenuItem(QStringLiteral("HelpOnline"))->text(), QStringLiteral("Hilfe (Online)"));
    EXPECT_EQ(MenuItem(QStringLiteral("HelpHomePage"))->text(), homeBefore);
    EXPECT_EQ(WindowOf(QStringLiteral("ControlWindow"))->findChild<QLabel*>("CWClickText")->text(),
              QStringLiteral("Basic Grid Properties"));
    EXPECT_EQ(WordInward, QStringLiteral("In"));
    EXPECT_EQ(RowsOf(ListOf("CWProgressionH")), QStringList({"In", "Out"}));
}

// A settings file written in Turkish stores the Turkish words and the name; read back
// under English after a reset it puts Turkish in force again with the same choices,
// among them an aspect whose Turkish word differs from its English one.
TEST_F(LanguageTest, TurkishSettingsFileBringsTurkishBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    LanguageTurkish();
    qv::SetText(ListOf("CWAspect"), WordDigital4x3);
    qv::SetText(ListOf("CWAxisH"), WordTopBottom);
    ASSERT_EQ(qv::TextOf(ListOf("CWAspect")), u("Dijital 04:03"));
    ASSERT_DOUBLE_EQ(ControlModule::Aspect, 0.75);
    ControlModule::FileActive = dir.filePath(QStringLiteral("turkish.qvs"));
    ASSERT_TRUE(ControlModule::SaveSubSharedCode());

    LanguageEnglish();
    ControlModule::ResetAllSub();
    ASSERT_EQ(ControlModule::AxisH, 0);
    ASSERT_TRUE(ControlModule::OpenSubSharedCode());
    EXPECT_EQ(LanguageSetting, QStringLiteral("Turkish"));
    EXPECT_EQ(qv::TextOf(ListOf("CWAspect")), u("Dijital 04:03"));
    EXPECT_DOUBLE_EQ(ControlModule::Aspect, 0.75);
    EXPECT_EQ(qv::TextOf(ListOf("CWAxisH")), u("Üst / Alt"));
    EXPECT_EQ(ControlModule::AxisH, 2);
    EXPECT_EQ(MenuItem(QStringLiteral("HelpMenu"))->text(), QStringLiteral("Yrdm"));
    EXPECT_TRUE(unhandled.empty());
}
