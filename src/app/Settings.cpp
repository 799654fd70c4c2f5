// The default settings file, the reset to the built-in defaults, the settings files and
// the control window's size modes.
#include "app/ControlModule.h"

#include "app/StoredPictures.h"
#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "util/Notify.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QStandardPaths>
#include <QToolButton>

namespace ControlModule {

namespace {
QString appDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}
} // namespace

void OpenDefaultSub()
{
    const QString folder = appDataFolder() + QLatin1Char('/') + ProgramFolder;
    QDir().mkpath(folder); // a failure shows as a missing default file below
    FileActive = folder + QLatin1Char('/') + ProgramDefault;
    if (QFileInfo::exists(FileActive)) {
        OpenSubSharedCode();
        DefaultSettings = true;
    } else {
        ResetAllSub();
    }
    MyOverlay& overlay = Overlay();
    overlay.Show(0);
    overlay.SetVisible(true);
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

    // Step 2: the controls; each change runs its handler, which stores the setting again
    // from what the control shows.
    ControlWindow* cw = ControlWindow::Instance();
    qv::SetText(cw->CWAspect, WordVariable2);
    qv::SetText(cw->CWAxisH, WordTop);
    qv::SetText(cw->CWAxisV, WordLeft);
    qv::SetText(cw->CWBorder, QStringLiteral("0"));
    qv::SetText(cw->CWBrush, QStringLiteral("1"));
    qv::SetText(cw->CWProgressionH, WordInward);
    qv::SetText(cw->CWProgressionV, WordInward);
    qv::SetText(cw->CWGridWidth, QStringLiteral("324"));
    qv::SetText(cw->CWGridHeight, QStringLiteral("200"));
    qv::SetText(cw->CWLineCountH, QStringLiteral("2"));
    qv::SetText(cw->CWLineCountV, QStringLiteral("2"));
    qv::SetText(cw->CWOrientation, WordLandscape);
    qv::SetText(cw->CWRatio, WordPhi);
    qv::SetText(cw->CWShape, WordRectangle);
    qv::SetValue(cw->CWTransparency, 100);
    qv::SetText(cw->CWBorderType, WordLineLight);
    cw->CWColor->update();
    qv::SetText(cw->CWGridTitle, QString());
    qv::SetText(cw->CWGridFooter, QString());
    qv::SetChecked(cw->CWSaveLast, false);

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

// The settings file's writer and reader and the settings commands come with the
// settings files; until then there is no default file to read or write.
void SaveSubSharedCode() {}
void OpenSubSharedCode() {}
void SaveSettingsSub() {}
void OpenSettingsSub() {}
void SaveDefaultSub() {}
// The palette-mode step comes with the size modes.
void CWDimensionSet() {}

} // namespace ControlModule
