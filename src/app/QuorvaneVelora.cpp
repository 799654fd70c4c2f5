/*
 * Sets up the application object and the start-up sequence: where the first overlay and the splash
 * go, the Open event that shows the splash and launches the overlay, and how unhandled exceptions
 * reach the bug reporter. notify catches exceptions thrown while Qt delivers an event and passes
 * them to qv::ReportUnhandled. The hook set in the constructor hands errors to
 * Event_UnhandledException and rethrows them when that answers false. RunQuorvane registers the
 * file types, opens the application inside qv::Guard and enters the event loop only when that
 * block ran to its end; otherwise it answers 1.
 */
#include "app/QuorvaneVelora.h"

#include "app/ControlModule.h"
#include "app/FileTypes.h"
#include "app/StoredPictures.h"
#include "controlwindow/ControlWindow.h"
#include "menubar/CWMenu.h"
#include "platform/OverlayWindow.h"
#include "platform/Seams.h"
#include "reporter/BugReporter.h"
#include "util/Fault.h"
#include "util/Numbers.h"

#include <QLayout>
#include <QRect>
#include <cmath>

QuorvaneVelora::QuorvaneVelora(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Quorvane"));
    setApplicationVersion(VersionTexts().at(1));
    // Closing every window does not end the program; Event_Close exits explicitly.
    setQuitOnLastWindowClosed(false);
    qv::SetUnhandledHook([this](std::exception_ptr error) {
        if (!Event_UnhandledException(error))
            std::rethrow_exception(error);
    });
}

QuorvaneVelora* App()
{
    return qobject_cast<QuorvaneVelora*>(QCoreApplication::instance());
}

bool QuorvaneVelora::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        qv::ReportUnhandled(std::current_exception());
        // The exception does not leave notify; the event counts as not handled.
        return false;
    }
}

QRect FirstOverlayPlacement(int screenWidth, int screenHeight)
{
    // On a 2560 x 1440 screen, x = (2560 - 348) / 2 = 1106 and y = (1440 - 224) / 2 = 608, giving
    // a 348 x 224 rectangle at (1415, 608). Clamping to half the int32 range keeps adding 309
    // within int.
    const Integer x = qv::TruncClamped((double(screenWidth) - 348.0) / 2.0, INT32_MIN / 2, INT32_MAX / 2);
    const Integer y = qv::TruncClamped((double(screenHeight) - 224.0) / 2.0, INT32_MIN / 2, INT32_MAX / 2);
    return QRect(int(x + 309), int(y), 348, 224);
}

QRect SplashPlacement(int screenWidth, int screenHeight, int bannerWidth, int bannerHeight)
{
    // A 600 x 371 banner on 2560 x 1440 gives x = 980 and y = 534, since 534.5 is truncated.
    const Integer x = qv::TruncClamped((double(screenWidth) - double(bannerWidth)) / 2.0, INT32_MIN / 2, INT32_MAX / 2);
    const Integer y = qv::TruncClamped((double(screenHeight) - double(bannerHeight)) / 2.0, INT32_MIN / 2, INT32_MAX / 2);
    return QRect(int(x), int(y), bannerWidth, bannerHeight);
}

void QuorvaneVelora::Event_Open()
{
    BugReporter::init();

    const QImage* banner = qv::NilCheck(QVBanner(), "QVBanner");
    const QSize screen = platform::MainScreenSize();
    const QRect at = SplashPlacement(screen.width(), screen.height(), banner->width(), banner->height());
    auto* splash = new OverlayWindow(at.x(), at.y(), at.width(), at.height(), false, true);
    splash->setObjectName(QStringLiteral("SplashO"));
    // Closing the splash does not delete it, so the object SplashO points to stays valid.
    splash->setAttribute(Qt::WA_DeleteOnClose, false);
    ControlModule::SplashO = splash;
    splash->SetPict(std::make_shared<QImage>(banner->convertToFormat(QImage::Format_RGB32)));
    // The mask is optional; without it the splash shows only its picture.
    if (const QImage* mask = QVBannerMask())
        splash->SetMask(std::make_shared<QImage>(mask->convertToFormat(QImage::Format_RGB32)));
    splash->UpdateShow();

    ControlModule::LaunchOverlay();
}

void QuorvaneVelora::Event_Close()
{
    QCoreApplication::exit(0);
}

bool QuorvaneVelora::Event_UnhandledException(std::exception_ptr error)
{
    try {
        return BugReporter::UnhandledException(error);
    } catch (...) {
        return false;
    }
}

int RunQuorvane(int argc, char** argv)
{
    _InitFileTypes();
    QuorvaneVelora app(argc, argv);
    CWMenu* bar = CWMenuBar();
    int code = 0;
    bool started = false;
    qv::Guard([&] {
        app.Event_Open();
        // The default window: the control window the Open event already made.
        ControlWindow* cw = ControlWindow::Instance();
        if (cw->layout())
            cw->layout()->setMenuBar(bar);
        cw->show();
        started = true;
    });
    // started stays false when the guarded block did not reach its end, and the event loop is then
    // never entered.
    if (!started)
        return 1;
    code = app.exec();
    return code;
}
