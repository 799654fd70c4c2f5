/*
 * Puts the shared state back to its built-in defaults and creates the overlay.
 * RestoreBuiltInDefaults expands the value list into one assignment per property and drops the
 * module's picture, mask, surface and palette references. LaunchOverlay centres the overlay on the
 * main screen and gives it a picture and a mask sized to it. It then hides the overlay and opens
 * the default settings.
 */
#include "app/ControlModule.h"

#include "app/QuorvaneVelora.h"
#include "app/StoredPictures.h"
#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/Graphics.h"
#include "overlay/MyOverlay.h"
#include "platform/Seams.h"
#include "util/Fault.h"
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

void RestoreBuiltInDefaults()
{
// Each X(type, name, def) entry becomes `name = def;`, so every property in the list is reset.
#define QV_RESTORE_VALUE(type, name, def) name = def;
    QV_CONTROLMODULE_VALUES(QV_RESTORE_VALUE)
#undef QV_RESTORE_VALUE
    p.reset();
    m.reset();
    pg.reset();
    mg.reset();
    PalettePic.reset();
    FileActive.clear();
}

void LaunchOverlay()
{
    const QSize screen = platform::MainScreenSize();
    const QRect at = FirstOverlayPlacement(screen.width(), screen.height());
    o = new MyOverlay(at.x(), at.y(), at.width(), at.height(), false, true);
    o->SetIgnoreMouseClicks(false);
    // The images take their size from the overlay after it is built, so picture, mask and window
    // always match.
    p = std::make_shared<QImage>(o->Width(), o->Height(), QImage::Format_RGB32);
    m = std::make_shared<QImage>(o->Width(), o->Height(), QImage::Format_RGB32);
    o->SetAutoCaptureMouse(true);
    o->SetHasShadow(false);
    o->Hide();
    o->SetVisible(false);
    o->SetPict(p);
    o->SetMask(m);
    OpenDefaultSub();
}

} // namespace ControlModule
