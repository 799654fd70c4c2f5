#include "WorldTables.h"
#include "localisation/LanguageSupport.h"

#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageTable.h"
#include "menubar/CWMenu.h"

#include <QApplication>
#include <QGlyphRun>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <QTextLayout>

using namespace LanguageModule;

namespace {

// The glyphs a face and its fallbacks give the text; index 0 is the empty box a font
// shows for a character it does not have.
bool hasEveryGlyph(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const quint32 index : run.glyphIndexes()) {
            if (index == 0)
                return false;
            ++glyphs;
        }
    return glyphs > 0;
}

} // namespace

// Every text of the six tables shows with real glyphs in the faces of the control
// window's labels and tabs and of the menu bar: the fonts for Devanagari, Arabic,
// traditional Chinese and Hangul are installed (scripts/setup.sh).
TEST_F(LanguageTest, EveryTextHasGlyphsInTheWindowsFaces)
{
    ControlWindow* cw = ControlWindow::Instance();
    const QList<QFont> faces = {cw->findChild<QLabel*>(QStringLiteral("CWClickText"))->font(),
                                cw->findChild<QLabel*>(QStringLiteral("CWLineCountHText"))->font(),
                                cw->findChild<QTabBar*>()->font(), CWMenuBar()->font(), QApplication::font()};

    // The check can fail: a character that no font has is found out.
    EXPECT_FALSE(hasEveryGlyph(QString::fromUcs4(U"\U0010FFFD"), faces.first()));
    EXPECT_TRUE(hasEveryGlyph(QStringLiteral("Quorvane"), faces.first()));

    for (const WorldTable& w : WorldTables()) {
        const LanguageTable* t = FindTable(QString::fromLatin1(w.name));
        ASSERT_TRUE(t) << w.name;
        int missing = 0;
        for (const LanguageStep& s : t->steps)
            for (const QFont& face : faces)
                if (!hasEveryGlyph(s.text, face) && ++missing <= 3)
                    ADD_FAILURE() << w.name << " " << s.owner.toStdString() << "." << s.name.toStdString() << " in "
                                  << face.family().toStdString() << ": " << s.text.toStdString();
        EXPECT_EQ(missing, 0) << w.name;
    }
}

// The menu bar's titles stay on the bar in every script: none folds behind an overflow
// button because the bar is too low for its glyphs.
TEST_F(LanguageTest, TheMenuBarIsTallEnoughForEveryScript)
{
    ControlWindow* cw = ControlWindow::Instance();
    QMenuBar* bar = CWMenuBar();
    ASSERT_GT(cw->MenuBarHeight(), 0);
    for (const QString& name : {QStringLiteral("English"), QStringLiteral("Hindi"), QStringLiteral("Chinese"),
                                QStringLiteral("Korean"), QStringLiteral("Arabic")}) {
        ASSERT_TRUE(LanguageModule::ApplyLanguage(name)) << name.toStdString();
        EXPECT_LE(bar->sizeHint().height(), cw->MenuBarHeight()) << name.toStdString();
    }
}

TEST_F(LanguageTest, TheChineseTableAnswersToItsLongerNameToo)
{
    ASSERT_TRUE(LanguageModule::ApplyLanguage(QStringLiteral("Chinese Traditional")));
    EXPECT_EQ(LanguageModule::LanguageSetting, QStringLiteral("Chinese"));
}
