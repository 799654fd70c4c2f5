#pragma once
#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

// What the program reads of the desktop goes through these seams, so tests can set it.
namespace platform {

// Size of the main screen in pixels and its scale factor.
QSize MainScreenSize();
double MainScreenScale();
void SetMainScreenSizeForTest(std::optional<QSize> size);
void SetMainScreenScaleForTest(std::optional<double> scale);

// State of the modifier keys at this moment.
bool ControlKeyDown();
bool ShiftKeyDown();
bool AltKeyDown();
void SetModifiersForTest(std::optional<Qt::KeyboardModifiers> modifiers);

// The pointer's position on the screen at this moment.
QPoint PointerPosition();
void SetPointerPositionForTest(std::optional<QPoint> position);

// A picture of a rectangle of the screen, in device pixels, with everything shown there
// (overlay included). A null picture when the screen cannot be read.
QImage ScreenshotRect(int left, int top, int width, int height);
using ScreenGrabber = std::function<QImage(int left, int top, int width, int height)>;
void SetScreenshotForTest(ScreenGrabber grabber); // nullptr restores the real screen

// The top-most flag of an ordinary window.
void SetTopMost(QWidget* window, bool topMost);
bool IsTopMost(const QWidget* window);

// Modal dialogs and the desktop's programs. Tests install their own answers so that no
// test ever waits for a person.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Returns the chosen path, or an empty text when cancelled.
    virtual QString SaveFile(QWidget* parent, const QString& title, const QString& suggestedName, const QString& filter);
    virtual QString OpenFile(QWidget* parent, const QString& title, const QString& filter);
    virtual void Message(QWidget* parent, const QString& title, const QString& text);
    // Returns the index of the button pressed.
    virtual int Ask(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons);
    virtual bool OpenUrl(const QString& url);
    // The colour picker, opened at a preselected colour; the chosen colour (opaque), or
    // nothing when cancelled.
    virtual std::optional<QRgb> PickColor(QWidget* parent, const QString& prompt, QRgb initial);
    // The printer's page setup and print dialogs; false when cancelled.
    virtual bool PageSetup(QWidget* parent, QPrinter* printer);
    virtual bool Print(QWidget* parent, QPrinter* printer);
    // Shows a window modally and returns when it has closed, with its result code.
    virtual int ShowModal(QDialog* dialog);
};
Dialogs& dialogs();
void SetDialogsForTest(Dialogs* replacement); // nullptr restores the real ones

} // namespace platform
