/*
 * Reads the desktop (main screen, modifier keys, pointer, screen pixels) and opens modal dialogs.
 * Each query first checks a file-local override set by its ...ForTest function and asks Qt only
 * when none is set; an empty optional or an empty grabber restores the real source. Dialogs
 * follows the same pattern: dialogs() returns the installed replacement, or else a built-in
 * instance whose methods call the Qt dialogs.
 */
#include "platform/Seams.h"

#include <QColorDialog>
#include <QCursor>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QPageSetupDialog>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QWidget>

namespace platform {

namespace {
std::optional<QSize> g_screenSize;
std::optional<double> g_screenScale;
std::optional<Qt::KeyboardModifiers> g_modifiers;
std::optional<QPoint> g_pointer;
ScreenGrabber g_grabber;
Dialogs g_realDialogs;
Dialogs* g_dialogs = nullptr;

Qt::KeyboardModifiers modifiers()
{
    if (g_modifiers)
        return *g_modifiers;
    // queryKeyboardModifiers asks for the keys held right now, not the state recorded with the
    // last input event.
    return QGuiApplication::queryKeyboardModifiers();
}
} // namespace

QSize MainScreenSize()
{
    if (g_screenSize)
        return *g_screenSize;
    // With no primary screen the size is 0×0 and the scale is 1.0.
    if (QScreen* s = QGuiApplication::primaryScreen())
        return s->geometry().size();
    return QSize(0, 0);
}

double MainScreenScale()
{
    if (g_screenScale)
        return *g_screenScale;
    if (QScreen* s = QGuiApplication::primaryScreen())
        return s->devicePixelRatio();
    return 1.0;
}

void SetMainScreenSizeForTest(std::optional<QSize> size) { g_screenSize = size; }
void SetMainScreenScaleForTest(std::optional<double> scale) { g_screenScale = scale; }

bool ControlKeyDown() { return modifiers().testFlag(Qt::ControlModifier); }
bool ShiftKeyDown() { return modifiers().testFlag(Qt::ShiftModifier); }
bool AltKeyDown() { return modifiers().testFlag(Qt::AltModifier); }
void SetModifiersForTest(std::optional<Qt::KeyboardModifiers> m) { g_modifiers = m; }

QPoint PointerPosition()
{
    return g_pointer ? *g_pointer : QCursor::pos();
}

void SetPointerPositionForTest(std::optional<QPoint> position) { g_pointer = position; }

QImage ScreenshotRect(int left, int top, int width, int height)
{
    if (g_grabber)
        return g_grabber(left, top, width, height);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || width <= 0 || height <= 0)
        return QImage();
    // Let drawing that is still queued (a redraw just before the capture) reach the
    // screen, and give a compositing manager a moment to show it.
    QElapsedTimer settle;
    settle.start();
    // Runs the event loop, with user input excluded, in slices of at most 20 ms until about 120 ms
    // have passed.
    do
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    while (settle.elapsed() < 120);
    // Qt takes the rectangle in device-independent pixels and answers in device pixels.
    const double ratio = screen->devicePixelRatio() > 0 ? screen->devicePixelRatio() : 1.0;
    const QPixmap shot = screen->grabWindow(0, qRound(left / ratio), qRound(top / ratio), qRound(width / ratio),
                                            qRound(height / ratio));
    QImage image = shot.toImage();
    // The ratio is reset to 1 so that callers treat the image as plain pixels, with no scaling
    // applied when it is drawn.
    image.setDevicePixelRatio(1.0);
    return image;
}

void SetScreenshotForTest(ScreenGrabber grabber) { g_grabber = std::move(grabber); }

void SetTopMost(QWidget* window, bool topMost)
{
    // A null window or an unchanged flag returns early, which avoids the hide and re-show that a
    // flag change causes.
    if (!window || window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topMost)
        return;
    const bool shown = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
    if (shown)
        window->show(); // changing a window's flags hides it
}

bool IsTopMost(const QWidget* window)
{
    return window && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

QString Dialogs::SaveFile(QWidget* parent, const QString& title, const QString& suggestedName, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, title, suggestedName, filter);
}

QString Dialogs::OpenFile(QWidget* parent, const QString& title, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

void Dialogs::Message(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::information(parent, title, text);
}

int Dialogs::Ask(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons)
{
    // Every caller button gets the same role. The answer is the clicked button's position in
    // buttons, or -1 when indexOf does not find it.
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton*> made;
    for (const QString& b : buttons)
        made << box.addButton(b, QMessageBox::AcceptRole);
    box.exec();
    return int(made.indexOf(box.clickedButton()));
}

bool Dialogs::OpenUrl(const QString& url)
{
    return QDesktopServices::openUrl(QUrl(url));
}

std::optional<QRgb> Dialogs::PickColor(QWidget* parent, const QString& prompt, QRgb initial)
{
    const QColor chosen = QColorDialog::getColor(QColor::fromRgb(initial), parent, prompt);
    if (!chosen.isValid())
        return std::nullopt;
    // An invalid QColor means the picker was cancelled. A chosen colour always has its alpha
    // forced to 255.
    return chosen.rgb() | 0xFF000000u;
}

bool Dialogs::PageSetup(QWidget* parent, QPrinter* printer)
{
    QPageSetupDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool Dialogs::Print(QWidget* parent, QPrinter* printer)
{
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

int Dialogs::ShowModal(QDialog* dialog)
{
    return dialog->exec();
}

// A replacement installed by SetDialogsForTest takes the place of the built-in dialogs until it is
// set back to nullptr.
Dialogs& dialogs() { return g_dialogs ? *g_dialogs : g_realDialogs; }
void SetDialogsForTest(Dialogs* replacement) { g_dialogs = replacement; }

} // namespace platform
