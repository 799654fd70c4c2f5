/*
 * Builds the fixed-size coordinates window and routes its controls to handlers that only set the
 * chosen unit, redraw the overlay's grid or copy the two coordinate fields. The overlay is reached
 * through ControlModule::o and Overlay(); when there is no overlay, opening the window launches
 * one instead of placing the window. The chosen unit lives in DisplayChoice, which the radio
 * buttons and SelectDisplayMode set through DisplayModeBttn_Action. Closing the window stores its
 * position in ControlModule and, through WA_DeleteOnClose, deletes it; the window manager's state
 * changes are turned into the Event_ handlers.
 */
#include "windows/DataWindow.h"

#include "app/ControlModule.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "util/Fault.h"
#include "util/Notify.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>
#include <QWindowStateChangeEvent>

namespace {

// The window is laid out for a narrow face. Where it is missing, the substitute is
// narrowed so that the captions fit the controls' fixed widths.
QFont windowFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    // QFontInfo reports the family that was actually resolved, so a mismatch means a substitute is
    // in use; a stretch of 80 draws that substitute at 80% of its normal width.
    if (!QFontInfo(font).family().startsWith(QStringLiteral("Tahoma"), Qt::CaseInsensitive))
        font.setStretch(80);
    return font;
}

// Gives a control its object name, geometry and the window font, then returns the same pointer
// with its own type so the caller can go on configuring it.
template <typename T>
T* place(T* control, const char* name, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    control->setFont(windowFont());
    return control;
}

QLabel* makeLabel(QWidget* parent, const char* name, const char* text, Qt::Alignment align, int left, int top,
                  int width, int height)
{
    auto* label = place(new QLabel(QString::fromLatin1(text), parent), name, left, top, width, height);
    // The caller's horizontal alignment is always combined with vertical centring in the label's
    // height.
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

QLineEdit* makeField(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* field = place(new QLineEdit(parent), name, left, top, width, height);
    field->setFrame(true);
    return field;
}

} // namespace

DataWindow::DataWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("DataWindow"));
    // The widget is deleted when closed, so each open after a close builds a new instance.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("XY Coordinates"));
    setFixedSize(619, 68);
    // Move events arrive even with no button pressed, so the pointer is reset on every hover over
    // the window's own area.
    setMouseTracking(true);

    // Created in tab order.
    DWDisplayText = makeLabel(this, "DWDisplayText", "Display Mode:", Qt::AlignLeft, 4, 4, 67, 15);
    DWYHorizontalText = makeLabel(this, "DWYHorizontalText", "Y - Height:", Qt::AlignHCenter, 4, 26, 55, 15);
    DWHeightText = makeLabel(this, "DWHeightText", "Height", Qt::AlignRight, 349, 4, 32, 15);
    DWWidthText = makeLabel(this, "DWWidthText", "Width", Qt::AlignRight, 449, 4, 32, 15);

    struct Unit {
        const char* caption;
        int left, width;
    };
    // The left edge and width in pixels of each unit button on the top row, indexed as
    // DisplayModeBttn(int) expects: 0 pixels, 1 percent, 2 user units.
    const Unit units[3] = {{"Pixels", 77, 47}, {"Percent", 136, 56}, {"User Project Dimensions:", 202, 141}};
    for (int k = 0; k < 3; ++k) {
        auto* button = place(new QRadioButton(QString::fromLatin1(units[k].caption), this), "DisplayModeBttn",
                             units[k].left, 2, units[k].width, 20);
        // All three buttons share one object name, and the index property tells them apart.
        button->setProperty("index", k);
        button->setChecked(false);
        m_units[k] = button;
        // Radio buttons in one parent exclude each other, so a new selection also emits
        // toggled(false) from the previous button. Only the turn-on runs the action, so it runs
        // once per change.
        connect(button, &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                qv::Guard([this, k] { DisplayModeBttn_Action(k); });
        });
        // The X label is made after the first button so that, in the creation-based tab order, it
        // falls between the buttons.
        if (k == 0)
            DWXVerticalText = makeLabel(this, "DWXVerticalText", "X - Width:", Qt::AlignHCenter, 4, 48, 55, 15);
    }

    DWUserHeight = makeField(this, "DWUserHeight", 387, 2, 60, 20);
    DWUserHeight->setToolTip(QStringLiteral(
        "To convert the Grid dimensions to those of your own project, enter the height of your project here."));
    DWUserWidth = makeField(this, "DWUserWidth", 486, 2, 60, 20);
    DWUserWidth->setToolTip(QStringLiteral(
        "To convert the Grid dimensions to those of your own project, enter the width of your project here."));

    CWCopyBttn = place(new QToolButton(this), "CWCopyBttn", 551, 0, 24, 24);
    // The button gets a one-space caption and the default font rather than the window font. It
    // takes no focus, so clicking it leaves focus where it was.
    CWCopyBttn->setText(QStringLiteral(" "));
    CWCopyBttn->setFont(QFont());
    CWCopyBttn->setFocusPolicy(Qt::NoFocus);
    CWCopyBttn->setToolTip(QStringLiteral("Copy data values to clipboard"));
    connect(CWCopyBttn, &QToolButton::clicked, this, [this] { qv::Guard([this] { CWCopyBttn_Action(); }); });

    // The two lists span from x 71 to x 617 of the 619-pixel-wide window.
    DWCoordinatesY = makeField(this, "DWCoordinatesY", 71, 24, 546, 20);
    DWCoordinatesX = makeField(this, "DWCoordinatesX", 71, 46, 546, 20);

    qv::Bind(DWUserHeight, [this] { DWUserHeight_TextChange(); });
    qv::Bind(DWUserWidth, [this] { DWUserWidth_TextChange(); });

    setVisible(false);
}

QRadioButton* DataWindow::DisplayModeBttn(int index) const
{
    return (index >= 0 && index < 3) ? m_units[index] : nullptr;
}

void DataWindow::SelectDisplayMode(int index)
{
    QRadioButton* button = qv::NilCheck(DisplayModeBttn(index), "DataWindow.DisplayModeBttn");
    // When the button is already selected, neither the check nor the action is repeated.
    if (button->isChecked())
        return;
    {
        // Blocking the button's signals keeps the toggled handler from running the action. The
        // action is then called once, directly, below.
        QSignalBlocker block(button);
        button->setChecked(true);
    }
    DisplayModeBttn_Action(index);
}

void DataWindow::Open()
{
    Event_Open();
}

void DataWindow::Event_Open()
{
    // Without an overlay, nothing is placed or redrawn: the overlay is launched and the method
    // returns.
    if (!ControlModule::o) {
        ControlModule::LaunchOverlay();
        return;
    }
    // A window made after a language switch takes the texts of the language in force.
    LanguageModule::ApplyToWindow(this);
    // The window reopens at the position Event_Close last stored.
    move(int(ControlModule::PositionDWLeft), int(ControlModule::PositionDWTop));
    // DisplayChoice is set directly as well, because SelectDisplayMode returns early without
    // running the action when the first button is already checked.
    DisplayChoice = LanguageModule::WordPixels;
    SelectDisplayMode(0);
    update();
    // The grid is redrawn after the unit is chosen, so the lists the overlay writes are in pixels.
    MyOverlay& overlay = Overlay();
    overlay.RedrawGrid();
    overlay.Update();
}

void DataWindow::Event_Close()
{
    ControlModule::DataWindowOpenSub();
    // The position is saved for Event_Open and Event_Restore of the next instance, since this one
    // is deleted after the close.
    ControlModule::PositionDWTop = y();
    ControlModule::PositionDWLeft = x();
}

void DataWindow::Event_MouseMove(int, int)
{
    // The pointer position is not used; any move over the window resets the pointer.
    ArrowPointer();
}

void DataWindow::Event_Minimize()
{
    ControlModule::VisibleStatusDW = false;
}

void DataWindow::Event_Maximize()
{
    ControlModule::VisibleStatusDW = true;
}

void DataWindow::Event_Restore()
{
    move(int(ControlModule::PositionDWLeft), int(ControlModule::PositionDWTop));
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
}

void DataWindow::DisplayModeBttn_Action(int index)
{
    using namespace LanguageModule;
    // Example: index 1 stores the current language's word for percent. An index outside 0 to 2
    // keeps the previous choice but still redraws.
    switch (index) {
    case 0:
        DisplayChoice = WordPixels;
        break;
    case 1:
        DisplayChoice = WordPercent;
        break;
    case 2:
        DisplayChoice = WordUser; // the word, not the button's caption
        break;
    default:
        break;
    }
    update();
    // Redrawing makes the overlay rewrite both lists in the new unit.
    Overlay().RedrawGrid();
}

void DataWindow::DWUserHeight_TextChange()
{
    // Every edit redraws the grid, keeping the lists in step with the typed height.
    Overlay().RedrawGrid();
}

void DataWindow::DWUserWidth_TextChange()
{
    Overlay().RedrawGrid();
}

QString DataWindow::ClipboardText(const QString& yList, const QString& xList)
{
    // Line feed before carriage return, as the text has always been laid out.
    return QStringLiteral("Y (Height) Coordinates:   ") + yList + QStringLiteral("     ") + QChar(10) + QChar(13)
           + QStringLiteral("X (Width)  Coordinates:   ") + xList;
}

void DataWindow::CWCopyBttn_Action()
{
    // The two fields are read as they stand; with both empty, the clipboard still receives both
    // captions.
    QGuiApplication::clipboard()->setText(ClipboardText(DWCoordinatesY->text(), DWCoordinatesX->text()));
}

void DataWindow::ArrowPointer()
{
    // No override cursor left means the arrow in every window; the overlay keeps the
    // shape of the zone the pointer last hovered, so it is set back too.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    if (ControlModule::o)
        ControlModule::o->setCursor(Qt::ArrowCursor);
}

void DataWindow::closeEvent(QCloseEvent* event)
{
    qv::Guard([this] { Event_Close(); });
    event->accept();
}

void DataWindow::mouseMoveEvent(QMouseEvent* event)
{
    // position() is fractional, and toPoint rounds it to whole pixels.
    const QPoint at = event->position().toPoint();
    qv::Guard([this, at] { Event_MouseMove(at.x(), at.y()); });
    // The base handler still runs after the guarded call.
    QWidget::mouseMoveEvent(event);
}

void DataWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        const Qt::WindowStates now = windowState();
        // Minimized is tested first, so a state with both flags counts as minimized. Event_Restore
        // runs only when the window leaves minimized or maximized for neither; for example, going
        // from minimized to normal moves the window to the stored position.
        if (now & Qt::WindowMinimized)
            qv::Guard([this] { Event_Minimize(); });
        else if (now & Qt::WindowMaximized)
            qv::Guard([this] { Event_Maximize(); });
        else if (old & (Qt::WindowMinimized | Qt::WindowMaximized))
            qv::Guard([this] { Event_Restore(); });
    }
    // Every event type is passed on to QWidget, including the state changes handled above.
    QWidget::changeEvent(event);
}
