// The default settings file, the reset to the built-in defaults, the settings files and
// the control window's size modes.
#include "app/ControlModule.h"

#include "app/FileTypes.h"
#include "app/SettingsFile.h"
#include "app/StoredPictures.h"
#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "platform/Seams.h"
#include "util/Fault.h"
#include "util/Notify.h"
#include "util/Numbers.h"
#include "util/Text.h"
#include "windows/DataWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QSlider>
#include <QStandardPaths>
#include <QToolButton>

namespace ControlModule {

namespace {

// The control window's width in every palette mode and its least width.
constexpr int kPaletteWidth = 190;
// Screen coordinates read from a file are held to this range; anything beyond is no
// place on any screen and would not fit the window calls.
constexpr Integer kMaxCoordinate = 1'000'000;

std::function<bool(const QString&)> g_languageApplier;

QString appDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString defaultFolder()
{
    const QString base = appDataFolder();
    return base.isEmpty() ? QString() : base + QLatin1Char('/') + ProgramFolder;
}

void tellUser(const QString& text)
{
    platform::dialogs().Message(ControlWindow::Instance(), QStringLiteral("Quorvane"), text);
}

QString settingsFilter()
{
    return qv::NilCheck(FileTypesData::qvs(), "FileTypesData.qvs")->DialogFilter();
}

void requireFileActive()
{
    if (FileActive.isEmpty())
        throw qv::NilObjectException("nil object: ControlModule.FileActive");
}

int coordinate(float value)
{
    return int(qv::TruncClamped(double(value), -kMaxCoordinate, kMaxCoordinate));
}

// The reset writes each control and then needs the state to follow what the control
// shows. A write of the value the control already shows changes nothing and so runs no
// handler; then the handler is run directly, so that no value of the reset's first layer
// (AxisH 2 while the box shows the top axis, say) is left behind.
void resetText(QComboBox* box, const QString& text)
{
    if (qv::TextOf(box) == text)
        qv::RunHandler(box);
    else
        qv::SetText(box, text);
}

void resetText(QLineEdit* field, const QString& text)
{
    if (field->text() == text)
        qv::RunHandler(field);
    else
        qv::SetText(field, text);
}

void resetText(QPlainTextEdit* area, const QString& text)
{
    if (area->toPlainText() == text)
        qv::RunHandler(area);
    else
        qv::SetText(area, text);
}

void resetValue(QSlider* slider, int value)
{
    if (slider->value() == value)
        qv::RunHandler(slider);
    else
        qv::SetValue(slider, value);
}

void resetChecked(QCheckBox* box, bool checked)
{
    if (box->isChecked() == checked)
        qv::RunHandler(box);
    else
        qv::SetChecked(box, checked);
}

// Gives the window, then its tab panel, a palette mode's size.
void sizePalette(ControlWindow* cw, int width, int height)
{
    cw->SetWidth(width);
    cw->SetHeight(height);
    cw->TabPanel->resize(cw->TabPanel->width(), height);
}

// The settings as the controls and the state hold them now.
SettingsFile::Record captureSettings()
{
    SettingsFile::Record r;
    ControlWindow* cw = ControlWindow::Instance();
    r.Aspect = qv::TextOf(cw->CWAspect);
    r.AxisH = qv::TextOf(cw->CWAxisH);
    r.AxisV = qv::TextOf(cw->CWAxisV);
    r.Border = cw->CWBorder->text();
    r.BorderType = qv::TextOf(cw->CWBorderType);
    r.Brush = cw->CWBrush->text();
    r.ProgressionH = qv::TextOf(cw->CWProgressionH);
    r.ProgressionV = qv::TextOf(cw->CWProgressionV);
    r.GridWidth = cw->CWGridWidth->text();
    r.GridHeight = cw->CWGridHeight->text();
    r.LineCountH = cw->CWLineCountH->text();
    r.LineCountV = cw->CWLineCountV->text();
    r.Orientation = qv::TextOf(cw->CWOrientation);
    r.Ratio = qv::TextOf(cw->CWRatio);
    r.Transparency = float(cw->CWTransparency->value());
    r.GridTitle = cw->CWGridTitle->toPlainText();
    r.GridFooter = cw->CWGridFooter->text();
    r.Indicator = cw->CWIndicator->isChecked();
    MyOverlay& overlay = Overlay();
    r.OverlayLeft = float(overlay.Left());
    r.OverlayTop = float(overlay.Top());
    r.Red = uint8_t(qRed(GridColor));
    r.Green = uint8_t(qGreen(GridColor));
    r.Blue = uint8_t(qBlue(GridColor));
    r.PaletteMode = CWHeight;
    r.Language = LanguageModule::LanguageSetting;
    r.CrossHair = CWCrossHair;
    r.Shape = qv::TextOf(cw->CWShape);
    r.ControlLeft = float(cw->Left());
    r.ControlTop = float(cw->Top());
    DataWindow* dw = DataWindow::Instance();
    r.DataLeft = float(dw->x());
    r.DataTop = float(dw->y());
    r.SaveLast = cw->CWSaveLast->isChecked();
    return r; // fields 28, 29, 34, 35 and 37 to 41 keep the record's constants
}

// Writes a record into the controls and the state, field by field in file order; each
// control write runs that control's handler before the next field.
void applySettings(const SettingsFile::Record& r)
{
    using namespace LanguageModule;
    auto cw = [] { return ControlWindow::Instance(); };

    // The option texts are words of the language that was in force when the file was
    // written. That language is put in force first, so that the lists' handlers know
    // the words; a file therefore opens to the same choices under any language. Its
    // table stores its name in LanguageSetting; a name of no table leaves the language
    // in force, and its name, as they are.
    // A file written before any language was chosen holds the built-in words; those are
    // put in force for the reading, and the language in force is applied again at the
    // end, which carries every list's choice over into its words.
    const QString languageInForce = LanguageSetting;
    const bool builtInWords = r.Language.isEmpty() && !languageInForce.isEmpty();
    if (builtInWords) {
        RestoreDefaultWords();
    } else if (!qv::SameText(LanguageSetting, r.Language)) {
        if (g_languageApplier)
            g_languageApplier(r.Language);
        else
            ApplyLanguage(r.Language);
    }

    qv::SetText(cw()->CWAspect, r.Aspect);
    qv::SetText(cw()->CWAxisH, r.AxisH);
    qv::SetText(cw()->CWAxisV, r.AxisV);
    qv::SetText(cw()->CWBorder, r.Border);
    const QString keptBorder = cw()->CWBorder->text();
    qv::SetText(cw()->CWBorderType, r.BorderType);
    qv::SetText(cw()->CWBrush, r.Brush);
    qv::SetText(cw()->CWProgressionH, r.ProgressionH);
    qv::SetText(cw()->CWProgressionV, r.ProgressionV);
    qv::SetText(cw()->CWGridWidth, r.GridWidth);
    qv::SetText(cw()->CWGridHeight, r.GridHeight);
    qv::SetText(cw()->CWLineCountH, r.LineCountH);
    qv::SetText(cw()->CWLineCountV, r.LineCountV);
    qv::SetText(cw()->CWOrientation, r.Orientation);
    qv::SetText(cw()->CWRatio, r.Ratio);
    qv::SetValue(cw()->CWTransparency, int(qv::TruncClamped(double(r.Transparency), -1000, 1000)));
    qv::SetText(cw()->CWGridTitle, r.GridTitle);
    qv::SetText(cw()->CWGridFooter, r.GridFooter);
    qv::SetChecked(cw()->CWIndicator, r.Indicator);
    Overlay().SetLeft(coordinate(r.OverlayLeft));
    Overlay().SetTop(coordinate(r.OverlayTop));
    CWHeight = r.PaletteMode;
    CWCrossHair = r.CrossHair;
    qv::SetText(cw()->CWShape, r.Shape);
    if (qv::SameText(qv::TextOf(cw()->CWShape), QStringLiteral("ExtraPString4")))
        qv::SetText(cw()->CWShape, WordRectangle);
    // 1.0, 2.0, 3.0 and 4.0 stand for "leave the window where it is".
    if (r.ControlLeft != 1.0f)
        cw()->SetLeft(coordinate(r.ControlLeft));
    if (r.ControlTop != 2.0f)
        cw()->SetTop(coordinate(r.ControlTop));
    if (r.DataLeft != 3.0f)
        DataWindow::Instance()->move(coordinate(r.DataLeft), DataWindow::Instance()->y());
    PositionDWLeft = coordinate(r.DataLeft);
    if (r.DataTop != 4.0f)
        DataWindow::Instance()->move(DataWindow::Instance()->x(), coordinate(r.DataTop));
    PositionDWTop = coordinate(r.DataTop);
    qv::SetChecked(cw()->CWSaveLast, r.SaveLast);
    OnTop = r.TopMost;
    cw()->ShowTopMostState();

    // Closing steps.
    qv::SetText(cw()->CWBorder, keptBorder);
    // The grid's size was written before the orientation (field 13) was in force; under
    // a fixed aspect the width and height handlers then derived a landscape height, and
    // a portrait grid came back at another size. Written again now, the file's size
    // stands.
    qv::SetText(cw()->CWGridWidth, r.GridWidth);
    qv::SetText(cw()->CWGridHeight, r.GridHeight);
    GridColor = qRgb(r.Red, r.Green, r.Blue);
    cw()->CWColor->update();
    Overlay().RedrawGrid();

    struct Mode {
        const char* name;
        int width;
        int height;
    };
    const Mode modes[] = {
        {"Basic", int(CWWidth), 277},
        {"Advanced", int(CWWidth), 421},
        {"Expert", int(CWWidth), 539},
        {"Icons", kPaletteWidth, 672},
    };
    for (const Mode& mode : modes) {
        if (qv::SameText(CWHeight, QLatin1String(mode.name))) {
            sizePalette(cw(), mode.width, mode.height);
            break;
        }
    }
    if (cw()->Width() < kPaletteWidth)
        cw()->SetWidth(kPaletteWidth);

    Border = qv::TruncClamped(qv::LeadingNumber(keptBorder), 0, MyOverlay::kMaxSide / 2);
    GridWidth = qv::TruncClamped(qv::LeadingNumber(cw()->CWGridWidth->text()), 0, MyOverlay::kMaxSide);
    GridHeight = qv::TruncClamped(qv::LeadingNumber(cw()->CWGridHeight->text()), 0, MyOverlay::kMaxSide);
    MyOverlay& overlay = Overlay();
    overlay.SetWidth(int(std::clamp<Integer>(2 * Border + GridWidth, 1, MyOverlay::kMaxSide)));
    overlay.SetHeight(int(std::clamp<Integer>(2 * Border + GridHeight, 1, MyOverlay::kMaxSide)));
    OverlayWidth = overlay.Width();
    OverlayHeight = overlay.Height();
    overlay.GridCenter();

    if (builtInWords) {
        if (g_languageApplier)
            g_languageApplier(languageInForce);
        else
            ApplyLanguage(languageInForce);
    }
}

} // namespace

void SetLanguageApplierForTest(std::function<bool(const QString&)> applier)
{
    g_languageApplier = std::move(applier);
}

bool SaveSubSharedCode(QString* error)
{
    requireFileActive();
    const QByteArray bytes = SettingsFile::Encode(captureSettings());
    // Through a save file: the old file stays whole unless the new one is complete.
    QSaveFile out(FileActive);
    QString why;
    if (!out.open(QIODevice::WriteOnly))
        why = out.errorString();
    else if (out.write(bytes) != bytes.size()) {
        why = out.errorString();
        out.cancelWriting();
    } else if (!out.commit())
        why = out.errorString();
    if (why.isEmpty())
        return true;
    if (error)
        *error = why;
    return false;
}

bool OpenSubSharedCode(QString* error)
{
    requireFileActive();
    QFile in(FileActive);
    QString why;
    QByteArray bytes;
    if (!in.open(QIODevice::ReadOnly)) {
        why = in.errorString();
    } else {
        // A record is never longer than this; whatever follows it is not read.
        bytes = in.read(SettingsFile::kMaxRecordBytes);
        if (in.error() != QFileDevice::NoError)
            why = in.errorString();
        in.close();
    }
    std::optional<SettingsFile::Record> record;
    if (why.isEmpty())
        record = SettingsFile::Decode(bytes, &why);
    if (!record) {
        if (error)
            *error = why;
        return false;
    }
    applySettings(*record);
    return true;
}

void SaveSettingsSub()
{
    const QString filter = settingsFilter();
    QString chosen = platform::dialogs().SaveFile(ControlWindow::Instance(), QString(), QStringLiteral("QVSettings"), filter);
    // A name typed without an ending gets the settings ending, as the file type implies.
    if (!chosen.isEmpty() && QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".qvs");
    FileActive = chosen;
    if (FileActive.isEmpty())
        return;
    QString why;
    if (SaveSubSharedCode(&why))
        DefaultSettings = false;
    else
        tellUser(QStringLiteral("The settings could not be saved to \"%1\".\n%2")
                     .arg(QDir::toNativeSeparators(FileActive), why));
}

void OpenSettingsSub()
{
    const QString filter = settingsFilter();
    FileActive = platform::dialogs().OpenFile(ControlWindow::Instance(), QString(), filter);
    if (!FileActive.isEmpty()) {
        QString why;
        if (!OpenSubSharedCode(&why))
            tellUser(QStringLiteral("The settings file \"%1\" could not be opened; nothing was changed.\n%2")
                         .arg(QDir::toNativeSeparators(FileActive), why));
    }
    DefaultSettings = false;
}

void SaveDefaultSub()
{
    const QString folder = defaultFolder();
    if (folder.isEmpty()) {
        FileActive.clear();
        tellUser(QStringLiteral("The default settings could not be saved: there is no folder for application data."));
        return;
    }
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        FileActive.clear();
        tellUser(QStringLiteral("The default settings could not be saved: the folder \"%1\" could not be made.")
                     .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    FileActive = folder + QLatin1Char('/') + ProgramDefault;
    QString why;
    if (SaveSubSharedCode(&why))
        DefaultSettings = true;
    else
        tellUser(QStringLiteral("The default settings could not be saved to \"%1\".\n%2")
                     .arg(QDir::toNativeSeparators(FileActive), why));
}

void OpenDefaultSub()
{
    const QString folder = defaultFolder();
    if (!folder.isEmpty())
        QDir().mkpath(folder); // a failure shows as a missing default file below
    FileActive = folder.isEmpty() ? QString() : folder + QLatin1Char('/') + ProgramDefault;
    QString refused;
    if (!FileActive.isEmpty() && QFileInfo::exists(FileActive)) {
        // A damaged default file must never keep the program from starting: it falls
        // back to the built-in defaults, and the user is told.
        if (OpenSubSharedCode(&refused))
            DefaultSettings = true;
        else
            ResetAllSub();
    } else {
        ResetAllSub();
    }
    MyOverlay& overlay = Overlay();
    overlay.Show(0);
    overlay.SetVisible(true);
    if (!refused.isEmpty())
        tellUser(QStringLiteral("The default settings file \"%1\" could not be read, so the built-in settings are used.\n%2")
                     .arg(QDir::toNativeSeparators(FileActive), refused));
}

void ResetAllSub()
{
    using namespace LanguageModule;
    // Step 1: the settings state and the overlay's size.
    Aspect = 1.61803398874989;
    AxisH = 2;
    AxisV = 2;
    Border = 0;
    BorderType = WordLightOnly;
    Brush = 1;
    ProgressionH = 1;
    ProgressionV = 1;
    GridColor = 0xFFFF0000u;
    GridWidth = 324;
    GridHeight = 200;
    GridXYOrigin = 0;
    Handle = 12;
    LineCountH = 2;
    LineCountV = 2;
    MyOverlay& overlay = Overlay();
    overlay.SetWidth(324);
    overlay.SetHeight(200);
    overlay.SetAlpha(1.0);
    Orientation = 0;
    OverlayWidth = 324;
    OverlayHeight = 200;
    Ratio = 1.61803398874989;

    // Step 2: the controls; each handler stores the setting again from what the control
    // shows.
    ControlWindow* cw = ControlWindow::Instance();
    resetText(cw->CWAspect, WordVariable2);
    resetText(cw->CWAxisH, WordTop);
    resetText(cw->CWAxisV, WordLeft);
    resetText(cw->CWBorder, QStringLiteral("0"));
    resetText(cw->CWBrush, QStringLiteral("1"));
    resetText(cw->CWProgressionH, WordInward);
    resetText(cw->CWProgressionV, WordInward);
    resetText(cw->CWGridWidth, QStringLiteral("324"));
    resetText(cw->CWGridHeight, QStringLiteral("200"));
    resetText(cw->CWLineCountH, QStringLiteral("2"));
    resetText(cw->CWLineCountV, QStringLiteral("2"));
    resetText(cw->CWOrientation, WordLandscape);
    resetText(cw->CWRatio, WordPhi);
    resetText(cw->CWShape, WordRectangle);
    resetValue(cw->CWTransparency, 100);
    resetText(cw->CWBorderType, WordLineLight);
    cw->CWColor->update();
    resetText(cw->CWGridTitle, QString());
    resetText(cw->CWGridFooter, QString());
    resetChecked(cw->CWSaveLast, false);

    // Step 3: no guide lines; the cross button shows the mode its next click selects.
    CWCrossHair = QStringLiteral("None");
    SetButtonPicture(cw->CWCrossBttn, QStringLiteral("qvicon15crosshorver"));

    // Step 4: size once more and show.
    Border = 0;
    qv::SetText(cw->CWBorder, QStringLiteral("0"));
    GridWidth = 324;
    GridHeight = 200;
    overlay.SetWidth(324);
    overlay.SetHeight(200);
    OverlayWidth = 324;
    OverlayHeight = 200;
    overlay.GridCenter();
    cw->setVisible(true);
    cw->show();
}

void CWDimensionSet()
{
    ControlWindow* cw = ControlWindow::Instance();
    if (cw->Width() < kPaletteWidth)
        cw->SetWidth(kPaletteWidth);
    struct Step {
        const char* from;
        int height;
        const char* to;
    };
    // Stepping gives "Basic" 278, one pixel more than the laid-out and stored height.
    const Step steps[] = {
        {"Basic", 422, "Advanced"},
        {"Advanced", 541, "Expert"},
        {"Expert", 672, "Icons"},
        {"Icons", 278, "Basic"},
    };
    for (const Step& step : steps) {
        if (qv::SameText(CWHeight, QLatin1String(step.from))) {
            sizePalette(cw, int(CWWidth), step.height);
            CWHeight = QLatin1String(step.to);
            break;
        }
    }
    cw->repaint();
    Overlay().RedrawGrid();
}

} // namespace ControlModule
