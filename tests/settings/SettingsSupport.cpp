/*
 * Supports the settings tests. AnsweredDialogs records each save, open and message request and
 * hands back preset file names. SettingsTest points XDG_DATA_HOME at a temporary folder before the
 * base fixture rebuilds the program state, and puts the variable back afterwards. ChangeEverything
 * moves every stored setting away from its default, and RestoredState prints all of them as text
 * for comparison after a file is read back. PutLanguageInForce swaps the word list and rebuilds
 * the option lists so that a language change can be tested.
 */
#include "SettingsSupport.h"

#include "app/ControlModule.h"
#include "app/FileTypes.h"
#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "util/Notify.h"
#include "util/Text.h"
#include "windows/DataWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSlider>

QString AnsweredDialogs::SaveFile(QWidget*, const QString& title, const QString& suggested, const QString& filter)
{
    // Every request is kept in order, so a test can check both how many save dialogs were shown
    // and what they offered.
    saves.push_back({title, suggested, filter});
    // The same preset answer is returned for every save request, whatever was asked.
    return saveAnswer;
}

QString AnsweredDialogs::OpenFile(QWidget*, const QString& title, const QString& filter)
{
    // An open dialog has no suggested name, so an empty one is stored to keep the Asked record
    // uniform.
    opens.push_back({title, QString(), filter});
    return openAnswer;
}

void AnsweredDialogs::Message(QWidget*, const QString&, const QString& text)
{
    // Only the text is recorded; the title is dropped.
    messages << text;
}

void SettingsTest::SetUp()
{
    // XDG_DATA_HOME is pointed inside this folder, so the folder must exist before anything reads
    // the environment.
    ASSERT_TRUE(dir.isValid());
    // Whether the variable was set is kept apart from its value, so that TearDown can tell "unset"
    // from "set to empty" and restore the right one.
    m_hadXdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    m_savedXdg = qgetenv("XDG_DATA_HOME");
    // This is done before ProgramTest::SetUp builds the program state, so that defaultFile()
    // (xdg/Quorvane/default.qvs under the temporary folder) is where the program's data lands.
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("xdg")).toLocal8Bit());
    _InitFileTypes();
    // From here on, every dialog the program opens is answered by `answers` instead of being
    // shown.
    platform::SetDialogsForTest(&answers);
    ProgramTest::SetUp();
}

void SettingsTest::TearDown()
{
    // The base fixture is taken down first, so the windows are gone before the test seams and the
    // environment are reset.
    ProgramTest::TearDown();
    // Clears the applier that InstallTestLanguages may have set, so the next test starts without
    // it.
    ControlModule::SetLanguageApplierForTest({});
    platform::SetDialogsForTest(nullptr);
    if (m_hadXdg)
        qputenv("XDG_DATA_HOME", m_savedXdg);
    else
        qunsetenv("XDG_DATA_HOME");
}

QByteArray SettingsTest::readFile(const QString& file) const
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

void SettingsTest::writeFile(const QString& file, const QByteArray& bytes) const
{
    QFile f(file);
    // A failed assertion here returns from this helper only; the calling test goes on running.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Changes every setting that a settings file holds, through the controls as a user
// would, or directly where the file takes the value from the state.
void ChangeEverything()
{
    using namespace ControlModule;
    using namespace LanguageModule;
    qv::SetText(ControlWindow::Instance()->CWAspect, WordDigital4x3);
    qv::SetText(ControlWindow::Instance()->CWAxisH, WordBottom);
    qv::SetText(ControlWindow::Instance()->CWAxisV, WordCenter);
    qv::SetText(ControlWindow::Instance()->CWBorder, QStringLiteral("20"));
    qv::SetText(ControlWindow::Instance()->CWBorderType, WordDarkOnly);
    qv::SetText(ControlWindow::Instance()->CWBrush, QStringLiteral("3"));
    qv::SetText(ControlWindow::Instance()->CWProgressionH, WordOutward);
    qv::SetText(ControlWindow::Instance()->CWProgressionV, WordOutward);
    qv::SetText(ControlWindow::Instance()->CWGridWidth, QStringLiteral("400"));
    qv::SetText(ControlWindow::Instance()->CWLineCountH, QStringLiteral("5"));
    qv::SetText(ControlWindow::Instance()->CWLineCountV, QStringLiteral("4"));
    qv::SetText(ControlWindow::Instance()->CWOrientation, WordPortrait);
    qv::SetText(ControlWindow::Instance()->CWRatio, WordSqRoot2);
    // Values on the slider are set through qv::SetValue, so its change handler runs just as a
    // user's drag would make it run.
    qv::SetValue(ControlWindow::Instance()->CWTransparency, 37);
    qv::SetText(ControlWindow::Instance()->CWGridTitle, QStringLiteral("Title\nsecond line \u00fc"));
    qv::SetText(ControlWindow::Instance()->CWGridFooter, QStringLiteral("Footer \u20ac"));
    qv::SetChecked(ControlWindow::Instance()->CWIndicator, true);
    Overlay().Move(-30, 45);
    Overlay().SetGridColor(qRgb(0x12, 0x34, 0x56));
    // Each call steps the palette mode one on, like the mode button. From Basic, the two calls
    // reach Expert.
    CWDimensionSet();
    CWDimensionSet(); // "Expert"
    // This is written straight into the state, because the file takes it from there rather than
    // from a control.
    CWCrossHair = QStringLiteral("Diag-382a");
    qv::SetText(ControlWindow::Instance()->CWShape, WordTriangleInside);
    ControlWindow::Instance()->SetLeft(15);
    ControlWindow::Instance()->SetTop(25);
    // The window and the stored position are both set, because RestoredState reports both.
    DataWindow::Instance()->move(300, 200);
    PositionDWLeft = 300;
    PositionDWTop = 200;
    qv::SetChecked(ControlWindow::Instance()->CWSaveLast, true);
    Overlay().GridCenter();
}

namespace {
// Seventeen significant digits are enough to round-trip a double, so two values that differ only
// in their last bit print differently.
QString number(double v)
{
    return QString::number(v, 'g', 17);
}
} // namespace

std::string RestoredState()
{
    using namespace ControlModule;
    ControlWindow* cw = ControlWindow::Instance();
    QStringList s;
    // Each entry becomes one "name = value" line; RestoredState joins them with newlines at the
    // end.
    auto add = [&s](const char* name, const QString& value) { s << QString::fromLatin1(name) + QStringLiteral(" = ") + value; };
    // The option lists are named by their object names, so a differing line points at the control.
    for (QComboBox* box : OptionLists())
        add(qPrintable(box->objectName()), qv::TextOf(box));
    for (QLineEdit* field : {cw->CWBorder, cw->CWBrush, cw->CWGridWidth, cw->CWGridHeight, cw->CWLineCountH,
                             cw->CWLineCountV, cw->CWGridFooter})
        add(qPrintable(field->objectName()), field->text());
    // The title is a multi-line text edit, so its plain text is read rather than a line edit's
    // text.
    add("CWGridTitle", cw->CWGridTitle->toPlainText());
    add("CWTransparency", QString::number(cw->CWTransparency->value()));
    // Boolean values print as 0 or 1.
    add("CWIndicator", QString::number(cw->CWIndicator->isChecked()));
    add("CWSaveLast", QString::number(cw->CWSaveLast->isChecked()));
    add("Aspect", number(Aspect));
    add("AxisH", QString::number(AxisH));
    add("AxisV", QString::number(AxisV));
    add("SymmetryH", QString::number(SymmetryH));
    add("SymmetryV", QString::number(SymmetryV));
    add("Border", QString::number(Border));
    add("BorderType", BorderType);
    add("Brush", QString::number(Brush));
    add("GridXYOrigin", QString::number(GridXYOrigin));
    add("ProgressionH", QString::number(ProgressionH));
    add("ProgressionV", QString::number(ProgressionV));
    add("GridWidth", QString::number(GridWidth));
    add("GridHeight", QString::number(GridHeight));
    add("OverlayWidth", QString::number(OverlayWidth));
    add("OverlayHeight", QString::number(OverlayHeight));
    add("LineCountH", QString::number(LineCountH));
    add("LineCountV", QString::number(LineCountV));
    add("Orientation", QString::number(Orientation));
    add("Ratio", number(Ratio));
    add("RatioHold", number(RatioHold));
    add("SaveLastSettings", QString::number(SaveLastSettings));
    // The colour prints in hex without zero padding; qRgb(0x12, 0x34, 0x56) prints as "ff123456",
    // because qRgb sets full alpha.
    add("GridColor", QString::number(GridColor, 16));
    add("CWHeight", CWHeight);
    add("CWCrossHair", CWCrossHair);
    add("LanguageSetting", LanguageModule::LanguageSetting);
    add("GridCenter", QStringLiteral("%1,%2").arg(GridCenterX).arg(GridCenterY));
    MyOverlay& overlay = Overlay();
    add("overlay", QStringLiteral("%1,%2 %3x%4").arg(overlay.Left()).arg(overlay.Top()).arg(overlay.Width()).arg(overlay.Height()));
    add("overlay alpha", number(overlay.Alpha()));
    add("picture", QStringLiteral("%1x%2").arg(p->width()).arg(p->height()));
    add("mask", QStringLiteral("%1x%2").arg(m->width()).arg(m->height()));
    // The palette's size is left out: reading a mode gives heights one or two pixels
    // short of stepping to it, by design.
    add("control window", QStringLiteral("%1,%2").arg(cw->Left()).arg(cw->Top()));
    // This line appears only while a data window exists, so a file that opens or closes it shows
    // up as a line added or removed.
    if (DataWindow* dw = DataWindow::Existing())
        add("data window", QStringLiteral("%1,%2").arg(dw->x()).arg(dw->y()));
    add("PositionDW", QStringLiteral("%1,%2").arg(PositionDWLeft).arg(PositionDWTop));
    // Joined into one std::string so that gtest prints the whole picture and a per-line difference
    // on a mismatch.
    return s.join(QLatin1Char('\n')).toStdString() + "\n";
}

// PutLanguageInForce pairs these lists with listRows() by index, so the two orders must stay the
// same.
std::vector<QComboBox*> OptionLists()
{
    ControlWindow* cw = ControlWindow::Instance();
    return {cw->CWAxisH, cw->CWAxisV, cw->CWOrientation, cw->CWAspect, cw->CWBorderType,
            cw->CWRatio, cw->CWShape, cw->CWProgressionH, cw->CWProgressionV};
}

// For example, "Top" becomes "Syn Top". This keeps each synthetic word different from its English
// one, and it can be derived from it in a test.
QString SyntheticWord(const QString& englishWord)
{
    return QStringLiteral("Syn ") + englishWord;
}

namespace {

// The rows of the nine lists, in OptionLists() order, from the words in force.
std::vector<QStringList> listRows()
{
    using namespace LanguageModule;
    // The rows are read from the LanguageModule words at call time, so they must be built after
    // the words are replaced.
    return {
        {WordTop, WordBottom, WordTopBottom, WordCenter, WordNone},
        {WordLeft, WordRight, WordLeftRight, WordCenter, WordNone},
        {WordLandscape, WordPortrait},
        {WordVariable2, Word1Phi, Word11, WordDigital4x3, WordDigital16x9, WordDigital16x10, WordPhoto4x6,
         WordPhoto5x7, WordPhoto8x10, WordPhoto11x14, WordPaper3x5, WordPaper85x11, WordPaper85x14,
         WordPaper11x17, WordPaperA4, WordUser},
        {WordLineLight, WordLightOnly, WordLineDark, WordDarkOnly, WordLineOnly, WordNoBorder},
        {WordPhi, WordSqRootPhi, WordMarquardtRatio, WordSilverRatio, WordFibonacciSeries, WordPhiSquared,
         Word1, Word2, Word3, WordSqRoot2, WordSqRoot3, WordSqRoot5, WordUser},
        {WordRectangle, WordTriangleInside, WordTriangleOutside, WordPentagon, WordOval, WordSpiral,
         WordLevinDental, WordPriceTime},
        {WordInward, WordOutward},
        {WordInward, WordOutward},
    };
}

// Refills a list with new words while keeping its choice by position. A text that matches no old
// row is kept as typed.
void rebuild(QComboBox* box, const QStringList& rows)
{
    const QString before = qv::TextOf(box);
    // The row is found by case-insensitive match; if two rows match, the last one wins. It stays
    // -1 for a typed text.
    int row = -1;
    for (int k = 0; k < box->count(); ++k)
        if (qv::SameText(box->itemText(k), before))
            row = k;
    {
        // Signals are blocked while the box is cleared and refilled, so its handler never sees the
        // empty or half-built list.
        QSignalBlocker block(box);
        box->clear();
        box->addItems(rows);
        // The old text is put back while still blocked, so the following qv::SetText reports one
        // change from old to new. For example, AxisH showing "Bottom" (row 1) becomes "Syn Bottom"
        // with one handler call.
        box->setEditText(before);
    }
    // A typed text is written back unchanged, which fires no handler. The bound on `row` covers an
    // old list longer than the new one.
    qv::SetText(box, row >= 0 && row < rows.size() ? rows[row] : before);
}

} // namespace

bool PutLanguageInForce(const QString& name)
{
    // Only these two names have tables; any other name leaves the words and lists untouched.
    const bool synthetic = name == QStringLiteral("Synthetic");
    if (!synthetic && name != QStringLiteral("English"))
        return false; // no table of that name
    LanguageModule::LanguageSetting = name;
// QV_LANGUAGE_WORDS expands this once per word with its English default text, assigning either
// that text or its synthetic form.
#define QV_TEST_WORD(word, def) \
    LanguageModule::word = synthetic ? SyntheticWord(QStringLiteral(def)) : QStringLiteral(def);
    QV_LANGUAGE_WORDS(QV_TEST_WORD)
#undef QV_TEST_WORD
    const std::vector<QStringList> rows = listRows();
    const std::vector<QComboBox*> lists = OptionLists();
    for (size_t k = 0; k < lists.size(); ++k)
        rebuild(lists[k], rows[k]);
    return true;
}

void InstallTestLanguages()
{
    // The settings reader then applies a file's language through PutLanguageInForce until TearDown
    // clears it.
    ControlModule::SetLanguageApplierForTest(PutLanguageInForce);
}
