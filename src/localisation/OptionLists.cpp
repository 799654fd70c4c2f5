// The rebuild of the control window's nine option lists from the current words.
#include "localisation/LanguageModule.h"
#include "localisation/LanguageTargets.h"
#include "menubar/CWMenu.h"
#include "util/Fault.h"
#include "util/Notify.h"
#include "util/Text.h"

#include <QAction>
#include <QComboBox>
#include <QPointer>
#include <QSignalBlocker>
#include <QWidget>
#include <algorithm>

namespace LanguageModule {

namespace {

struct OptionList {
    const char* control;
    QStringList words;  // the rows, from row 0, by word name
};

const QList<OptionList>& optionLists()
{
    static const QList<OptionList> lists = {
        {"CWAxisH", {"WordTop", "WordBottom", "WordTopBottom", "WordCenter", "WordNone"}},
        {"CWAxisV", {"WordLeft", "WordRight", "WordLeftRight", "WordCenter", "WordNone"}},
        {"CWOrientation", {"WordLandscape", "WordPortrait"}},
        {"CWAspect",
         {"WordVariable2", "Word1Phi", "Word11", "WordDigital4x3", "WordDigital16x9", "WordDigital16x10",
          "WordPhoto4x6", "WordPhoto5x7", "WordPhoto8x10", "WordPhoto11x14", "WordPaper3x5", "WordPaper85x11",
          "WordPaper85x14", "WordPaper11x17", "WordPaperA4", "WordUser"}},
        {"CWBorderType",
         {"WordLineLight", "WordLightOnly", "WordLineDark", "WordDarkOnly", "WordLineOnly", "WordNoBorder"}},
        {"CWRatio",
         {"WordPhi", "WordSqRootPhi", "WordMarquardtRatio", "WordSilverRatio", "WordFibonacciSeries",
          "WordPhiSquared", "Word1", "Word2", "Word3", "WordSqRoot2", "WordSqRoot3", "WordSqRoot5", "WordUser"}},
        {"CWShape",
         {"WordRectangle", "WordTriangleInside", "WordTriangleOutside", "WordPentagon", "WordOval", "WordSpiral",
          "WordLevinDental", "WordPriceTime"}},
        {"CWProgressionH", {"WordInward", "WordOutward"}},
        {"CWProgressionV", {"WordInward", "WordOutward"}},
    };
    return lists;
}

// The row whose word, as `words` holds it, is the text; -1 for none.
int rowOf(const QString& text, const QStringList& rowWords, const WordValues& words)
{
    for (int row = 0; row < rowWords.size(); ++row)
        if (qv::SameText(text, words.value(rowWords.at(row))))
            return row;
    return -1;
}

// One list's choice, taken before anything is rebuilt.
struct Choice {
    QPointer<QComboBox> box;
    const OptionList* list;
    QString text;       // the text shown before
    int oldIndex;
    int rowBefore;      // the row that text stands for with the words it was chosen with
    int rowNow;         // ... and with the new words (a settings file writes new words)
    int row() const { return rowBefore >= 0 ? rowBefore : rowNow; }
};

QComboBox* reach(const Choice& c)
{
    if (!c.box)
        throw qv::NilObjectException(std::string("nil object: ControlWindow.") + c.list->control);
    return c.box.data();
}

} // namespace

void RebuildListsOf(QWidget* controlWindow, const WordValues& before)
{
    const WordValues now = CurrentWords();
    QList<Choice> choices;
    for (const OptionList& list : optionLists()) {
        auto* box = qobject_cast<QComboBox*>(FindControl(controlWindow, QString::fromLatin1(list.control)));
        if (!box)
            throw qv::NilObjectException(std::string("nil object: ControlWindow.") + list.control);
        const QString text = qv::TextOf(box);
        choices.append({box, &list, text, box->currentIndex(), rowOf(text, list.words, before),
                        rowOf(text, list.words, now)});
    }

    // The rows in the new language, each list still showing its choice.
    for (const Choice& c : choices) {
        QComboBox* box = reach(c);
        QSignalBlocker block(box);
        box->clear();
        for (const QString& word : c.list->words)
            box->addItem(now.value(word));
        if (c.row() >= 0) {
            box->setCurrentIndex(c.row());
            if (box->isEditable())
                box->setEditText(box->itemText(c.row()));
        } else if (box->isEditable()) {
            box->setCurrentIndex(-1);
            box->setEditText(c.text);  // a typed value stays as typed
        } else {
            box->setCurrentIndex(std::clamp(c.oldIndex, 0, int(box->count()) - 1));
        }
    }

    // Each handler stores what its list's text stands for. It runs when the text changed,
    // and also when the same text now stands for another option than before.
    for (const Choice& c : choices) {
        QComboBox* box = reach(c);
        if (qv::TextOf(box) != c.text || c.rowBefore != c.rowNow)
            qv::RunHandler(box);
    }

    // A handler may set other lists as part of its own choice (the shape's handler
    // does); the switch is no choice, so every list is given back the option it showed.
    for (const Choice& c : choices) {
        QComboBox* box = reach(c);
        if (c.row() >= 0) {
            if (qv::TextOf(box) != box->itemText(c.row()))
                qv::SetListIndex(box, c.row());
        } else if (box->isEditable()) {
            qv::SetText(box, c.text);
        }
    }
}

void RebuildOptionLists(const WordValues& before)
{
    for (QWidget* window : WindowsOfClass(QStringLiteral("ControlWindow")))
        RebuildListsOf(window, before);
    const std::pair<const char*, const QString*> titles[] = {
        {"FileMenu", &WordFile}, {"ViewMenu", &WordViewQV}, {"HelpMenu", &WordHelp}};
    for (const auto& [item, word] : titles)
        qv::NilCheck(MenuItem(QString::fromLatin1(item)), item)->setText(*word);
}

void Language1ResetOptions()
{
    RebuildOptionLists(CurrentWords());
}

} // namespace LanguageModule
