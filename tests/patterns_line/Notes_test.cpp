// The notes written into the border band.
#include "LineFixture.h"

#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "overlay/Notes.h"
#include "util/Notify.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace ControlModule;

namespace {
class Notes : public LineTest {
protected:
    ControlWindow* cw() const { return ControlWindow::Instance(); }

    // Indicator ticked, border 50 of the type "Light Only", grid 324 x 200 (overlay
    // 424 x 300), ratio "1", 4 vertical and 3 horizontal lines, shape text "Triangle".
    void Example()
    {
        Aspect = 0; // the free aspect, as the aspect box shows it
        qv::SetText(cw()->CWBorder, QStringLiteral("50"));
        qv::SetText(cw()->CWBorderType, LanguageModule::WordLightOnly);
        qv::SetText(cw()->CWRatio, LanguageModule::Word1);
        qv::SetText(cw()->CWLineCountV, QStringLiteral("4"));
        qv::SetText(cw()->CWLineCountH, QStringLiteral("3"));
        qv::SetText(cw()->CWShape, QStringLiteral("Triangle"));
        qv::SetChecked(cw()->CWIndicator, true);
        ASSERT_EQ(OverlayWidth, 424);
        ASSERT_EQ(OverlayHeight, 300);
        ASSERT_EQ(GridWidth, 324);
    }
    std::vector<QString> Texts() const
    {
        std::vector<QString> texts;
        for (const BorderNote& note : BorderNotes())
            texts.push_back(note.text);
        return texts;
    }
    // Opaque mask pixels inside a box of the overlay's picture.
    int OpaqueIn(int left, int top, int right, int bottom) const
    {
        int count = 0;
        for (int y = std::max(top, 0); y <= std::min(bottom, m->height() - 1); ++y)
            for (int x = std::max(left, 0); x <= std::min(right, m->width() - 1); ++x)
                if (Opaque(x, y))
                    ++count;
        return count;
    }
};
} // namespace

TEST_F(Notes, MeasurementNotesGiveTheirTextsAndPlaces)
{
    Example();
    qv::SetText(cw()->CWGridTitle, QStringLiteral("Title"));
    qv::SetText(cw()->CWGridFooter, QStringLiteral("Footer"));
    const std::vector<BorderNote> notes = BorderNotes();
    ASSERT_EQ(notes.size(), 6u);
    struct Want {
        QString text;
        double size, x, y, wrap;
    };
    const Want want[] = {
        {"Title", 12, 11, 21, 404},
        {"Footer", 12, 11, 287, 406},
        {"81x66", 10, 6, 11, 406},
        {"Border/Image Area = 1.963", 10, -1, 296, 406},
        {"Hypotenuse / Leg Ratios: H Axis = 0.794 / 0.617 V Axis = 1.695 / 1.620", 10, -1, 284, 406},
        {QString::fromUtf8("H Axis Angles = 51.0°, Angle 2 = 78.0° / V Axis Angles = 72.8°, Angle 2 = 34.3°"), 10, -1,
            272, 406},
    };
    for (std::size_t k = 0; k < notes.size(); ++k) {
        EXPECT_EQ(notes[k].text, want[k].text) << k;
        EXPECT_EQ(notes[k].size, want[k].size) << k;
        EXPECT_EQ(notes[k].y, want[k].y) << k;
        EXPECT_EQ(notes[k].wrap, want[k].wrap) << k;
        if (want[k].x >= 0) {
            EXPECT_EQ(notes[k].x, want[k].x) << k;
        } else {
            // Right-aligned: measured at size 10, ending 10 pixels from the right edge.
            pg->TextSize = 10;
            EXPECT_DOUBLE_EQ(notes[k].x + pg->StringWidth(notes[k].text), 414.0) << k;
        }
    }
}

TEST_F(Notes, EachNoteAppearsOnlyUnderItsCondition)
{
    using namespace LanguageModule;
    Example();
    const QString title, footer;
    EXPECT_EQ(Texts().size(), 6u);
    // The triangle notes need the shape text "Triangle" itself.
    qv::SetText(cw()->CWShape, WordTriangleInside);
    EXPECT_EQ(Texts().size(), 4u);
    qv::SetText(cw()->CWShape, QStringLiteral("triangle"));
    EXPECT_EQ(Texts().size(), 6u);
    // "No Border": title, footer and the cell size only.
    qv::SetText(cw()->CWBorderType, WordNoBorder);
    EXPECT_EQ(Texts(), (std::vector<QString> {title, footer, "81x66"}));
    // Border 0 of another type: the cell size still.
    qv::SetText(cw()->CWBorderType, WordLineOnly);
    qv::SetText(cw()->CWBorder, QStringLiteral("0"));
    EXPECT_EQ(Texts(), (std::vector<QString> {title, footer, "81x66"}));
    // A side without lines gives 0 for it; another ratio drops the cell size.
    qv::SetText(cw()->CWLineCountV, QStringLiteral("0"));
    EXPECT_EQ(Texts().back(), QStringLiteral("0x66"));
    qv::SetText(cw()->CWRatio, WordPhi);
    EXPECT_EQ(Texts().size(), 2u);
    // The indicator switches every measurement note.
    qv::SetText(cw()->CWRatio, Word1);
    qv::SetText(cw()->CWBorder, QStringLiteral("50"));
    qv::SetChecked(cw()->CWIndicator, false);
    EXPECT_EQ(Texts(), (std::vector<QString> {title, footer}));
}

TEST_F(Notes, AGridSideOfZeroLeavesTheQuotientsWithoutAValue)
{
    Example();
    GridHeight = 0;
    const std::vector<QString> texts = Texts();
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[3], QString::fromUtf8("Border/Image Area = ∞"));
    EXPECT_TRUE(texts[4].contains(QString::fromUtf8("V Axis = ∞ / ∞"))) << texts[4].toStdString();
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(Notes, NotesAreDrawnInTheGridColourOnPictureAndMask)
{
    Aspect = 0;
    // A band without the outer line, so that only the notes are opaque.
    qv::SetText(cw()->CWBorderType, LanguageModule::WordLightOnly);
    qv::SetText(cw()->CWBorder, QStringLiteral("50"));
    qv::SetText(cw()->CWGridTitle, QStringLiteral("Quorvane"));
    const int titleWidth = int(std::ceil([] {
        Graphics g(ControlModule::p);
        g.TextSize = 12;
        return g.StringWidth(QStringLiteral("Quorvane"));
    }()));
    // The title: glyphs right of x 11 and above the baseline 21, in the grid colour.
    EXPECT_GT(OpaqueIn(11, 21 - 12, 11 + titleWidth, 21 + 3), 20);
    EXPECT_EQ(OpaqueIn(0, 0, 10, 49), 0);
    EXPECT_EQ(OpaqueIn(12 + titleWidth, 0, OverlayWidth - 1, 49), 0);
    for (int y = 9; y <= 24; ++y)
        for (int x = 11; x <= 11 + titleWidth; ++x)
            if (Opaque(x, y)) {
                EXPECT_EQ(PictureColor(x, y), GridColor | 0xFF000000u);
            }
    // A second line runs below the first.
    const int oneLine = OpaqueIn(0, 0, OverlayWidth - 1, 21);
    qv::SetText(cw()->CWGridTitle, QStringLiteral("Quorvane\nQuorvane"));
    EXPECT_EQ(OpaqueIn(0, 0, OverlayWidth - 1, 21), oneLine);
    EXPECT_GT(OpaqueIn(11, 27, 11 + titleWidth, 45), 20);

    // The border-area note ends about 10 pixels from the right edge, baseline OH - 4.
    qv::SetChecked(cw()->CWIndicator, true);
    const int right = OverlayWidth - 1, bottom = OverlayHeight - 1;
    EXPECT_GT(OpaqueIn(right - 60, bottom - 14, right - 9, bottom - 2), 20);
    EXPECT_EQ(OpaqueIn(right - 8, bottom - 49, right, bottom), 0);
}

TEST_F(Notes, TitlesAndFootersOfAnyLengthDrawInsideThePicture)
{
    Aspect = 0;
    // A band without the outer line, so that only the notes are opaque.
    qv::SetText(cw()->CWBorderType, LanguageModule::WordLightOnly);
    qv::SetText(cw()->CWBorder, QStringLiteral("30"));
    const QString words = QStringLiteral("golden ratio ").repeated(1500);
    const QString oneWord = QString(20000, QLatin1Char('W'));
    for (const QString& text : {QString(), words, oneWord, QStringLiteral("\r\n\r\r\n")}) {
        qv::SetText(cw()->CWGridTitle, text);
        qv::SetText(cw()->CWGridFooter, text);
        QElapsedTimer timer;
        timer.start();
        Overlay().RedrawGrid();
        EXPECT_LT(timer.elapsed(), 500) << text.size();
        // The footer's first line at baseline OH - 13; further lines fall below the
        // picture and are cut off.
        const int footer = OpaqueIn(11, OverlayHeight - 25, OverlayWidth - 8, OverlayHeight - 1);
        if (text == words || text == oneWord) {
            EXPECT_GT(footer, 0) << text.size();
        } else {
            EXPECT_EQ(footer, 0) << text.size();
        }
    }
    EXPECT_TRUE(unhandled.empty());
    // A tiny overlay: the wrap widths are negative and the texts are cut at the edge.
    qv::SetText(cw()->CWGridTitle, words);
    qv::SetText(cw()->CWBorder, QStringLiteral("0"));
    qv::SetText(cw()->CWGridWidth, QStringLiteral("1"));
    qv::SetText(cw()->CWGridHeight, QStringLiteral("1"));
    EXPECT_EQ(OverlayWidth, 1);
    EXPECT_TRUE(unhandled.empty());
}
