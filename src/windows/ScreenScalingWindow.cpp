/*
 * Lets the user enter the monitor's real width, shows the ratio of that width to the one the
 * screen reports, and stores a bounded form of the ratio in ControlModule::ScreenScaling. Data
 * flows one way: a change or an Enter key in the monitor field fills the factor field through
 * FactorText, and the factor field's change handler turns its text into the stored factor through
 * StoredFactor. Open fills both width fields from the main screen's size before showing the
 * window. OK, Cancel, Escape and a close request from the system all only hide the window, so the
 * instance and its texts persist.
 */
#include "windows/ScreenScalingWindow.h"

#include "app/ControlModule.h"
#include "controlwindow/Controls.h"
#include "platform/Seams.h"
#include "util/Fault.h"
#include "util/Notify.h"
#include "util/Numbers.h"
#include "windows/AboutBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <cmath>

namespace {

// This is the background of the read-only fields as built; MonitorWidthBox_KeyDown switches them
// to the lighter grey below once a key is pressed in the monitor field.
const QColor kDesignGrey(192, 192, 192);
const QColor kTypedGrey(204, 204, 204);
const QColor kWhite(255, 255, 255);

// The field's background in every state, disabled included.
void setBackground(QLineEdit* field, const QColor& colour)
{
    QPalette palette = field->palette();
    // Setting Base in the Disabled group as well keeps the read-only fields from drawing with the
    // style's default disabled background.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, colour);
    field->setPalette(palette);
}

QLineEdit* makeField(QWidget* parent, const char* name, int left, int top, const QFont& font, bool enabled,
                     const QColor& background)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    // Every field has the same size, 81 by 22; only the position varies.
    field->setGeometry(left, top, 81, 22);
    field->setFont(font);
    field->setFrame(true);
    field->setEnabled(enabled);
    setBackground(field, background);
    // The read-only fields show their numbers in black, readable on the grey.
    QPalette palette = field->palette();
    // Only the Disabled group's text colour changes, and that is the group the two read-only
    // fields use.
    palette.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    field->setPalette(palette);
    return field;
}

QLabel* makeLabel(QWidget* parent, const char* name, const char* text, int left, int top, int width)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(left, top, width, 20);
    label->setFont(qv::SystemFont(11));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    qv::FitText(label);
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, int left, int width,
                        const QFont& font)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, 117, width, 22);
    button->setFont(font);
    // The button is not auto-default, so focus moving onto it does not make Enter press it; OK is
    // made the default explicitly instead.
    button->setAutoDefault(false);
    return button;
}

} // namespace

QString ScreenScalingWindow::HelpText()
{
    return QStringLiteral(
        "This adjusts the Screen Scaling factor used when doing a screen save, copy or print. The Screen Width per "
        "Computer's Settings is what Quorvane detects as your screen width in pixels based on your custom display "
        "settings for resolution and/or scaling. Enter the Actual Monitor Screen Width for this monitor as per the "
        "monitor's original specifications. The Screen Scaling Factor will then allow Quorvane to properly "
        "determine what area of the monitor's screen to use for screen save, copy or print.");
}

ScreenScalingWindow::ScreenScalingWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("ScreenScalingWindow"));
    setWindowTitle(QStringLiteral("Screen Scaling Factor"));
    setFixedSize(328, 159);

    // Created in tab order.
    ScreenScalingBox = makeField(this, "ScreenScalingBox", 227, 83, qv::TahomaFont(11), false, kDesignGrey);
    ScreenScalingBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ScreenWidthBox = makeField(this, "ScreenWidthBox", 227, 17, qv::SystemFont(11), false, kDesignGrey);
    ScreenScalingFactorText = makeLabel(this, "ScreenScalingFactorText", "Screen Scaling Factor", 20, 83, 160);
    ScreenWidthText = makeLabel(this, "ScreenWidthText", "Screen Width per Computer's Settings", 20, 17, 195);
    MonitorWidthBox = makeField(this, "MonitorWidthBox", 227, 51, qv::SystemFont(11), true, kWhite);
    MonitorWidthText = makeLabel(this, "MonitorWidthText", "Enter Actual Monitor Screen Width", 20, 51, 195);
    ScreenScalingOK = makeButton(this, "ScreenScalingOK", "OK", 241, 67, qv::TahomaFont(11));
    ScreenScalingOK->setDefault(true);
    ScreenScalingCancel = makeButton(this, "ScreenScalingCancel", "Cancel", 155, 67, qv::TahomaFont(11));
    // The application font is kept with only its family replaced, so the question-mark button
    // keeps the application's size.
    QFont helpFont = QApplication::font();
    helpFont.setFamily(QStringLiteral("Tahoma"));
    ScreenScalingHelp = makeButton(this, "ScreenScalingHelp", "?", 20, 29, helpFont);
    ScreenScalingHelp->setToolTip(HelpText());

    qv::Bind(MonitorWidthBox, [this] { MonitorWidthBox_TextChange(); });
    qv::Bind(ScreenScalingBox, [this] { ScreenScalingBox_TextChange(); });
    qv::Bind(ScreenWidthBox, [this] { ScreenWidthBox_TextChange(); });
    ControlEvents::Of(MonitorWidthBox)->keyDown = [this](const QString& key) { return MonitorWidthBox_KeyDown(key); };
    ControlEvents::Of(ScreenScalingBox)->keyDown = [this](const QString& key) {
        return ScreenScalingBox_KeyDown(key);
    };
    connect(ScreenScalingOK, &QPushButton::clicked, this, [this] { qv::Guard([this] { ScreenScalingOK_Action(); }); });
    connect(ScreenScalingCancel, &QPushButton::clicked, this,
            [this] { qv::Guard([this] { ScreenScalingCancel_Action(); }); });
    connect(ScreenScalingHelp, &QPushButton::clicked, this,
            [this] { qv::Guard([this] { ScreenScalingHelp_Action(); }); });
    // The cancel button answers Escape.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape goes through the Cancel button's click, so it runs the same guarded handler.
    connect(escape, &QShortcut::activated, ScreenScalingCancel, &QPushButton::click);
}

void ScreenScalingWindow::Open()
{
    Event_Open();
    // The fields are filled before showing, so the window never appears with empty widths.
    show(); // visible when made
}

void ScreenScalingWindow::Event_Open()
{
    // The reported width first: the monitor field's handler divides by it.
    const QString width = QString::number(platform::MainScreenSize().width());
    qv::SetText(ScreenWidthBox, width);
    qv::SetText(MonitorWidthBox, width);
}

QString ScreenScalingWindow::FactorText(const QString& monitorWidth, const QString& screenWidth)
{
    const double monitor = qv::LeadingNumber(monitorWidth);
    const double screen = qv::LeadingNumber(screenWidth);
    // No usable reported width (no screen at all): no factor to show.
    if (!(screen > 0) || !std::isfinite(screen))
        return QString();
    // Example: a monitor width of 1920 over a reported 1536 gives 1.25, and the mask allows at
    // most four decimals. A reported width of 0, a negative one or NaN fails the test above, since
    // NaN is not greater than 0.
    return qv::FormatMask(monitor / screen, QStringLiteral("####.####"));
}

double ScreenScalingWindow::StoredFactor(const QString& factorText)
{
    // A factor of 0 or below makes an empty capture rectangle, and a huge one a capture
    // of many times the screen; the capture then keeps the screen's own measure.
    const double f = qv::LeadingNumber(factorText);
    // The bounds are inclusive: 0.1 and 10 are kept, while 0.05 or 25 becomes 1. NaN and infinity
    // also become 1.
    if (!std::isfinite(f) || f < kSmallestFactor || f > kLargestFactor)
        return 1.0;
    return f;
}

void ScreenScalingWindow::MonitorWidthBox_TextChange()
{
    // The factor is recomputed on every edit, and the reported width is taken from the read-only
    // field rather than from the screen again.
    qv::SetText(ScreenScalingBox, FactorText(MonitorWidthBox->text(), ScreenWidthBox->text()));
}

bool ScreenScalingWindow::MonitorWidthBox_KeyDown(const QString& key)
{
    // An empty key gives code 0, which matches neither value below.
    const char16_t code = key.isEmpty() ? 0 : key.at(0).unicode();
    // 13 is carriage return, so Enter recomputes the factor the same way the text-change handler
    // does.
    if (code == 13 || code == 3)
        qv::SetText(ScreenScalingBox, FactorText(MonitorWidthBox->text(), ScreenWidthBox->text()));
    // This runs for every key, not only Enter: the read-only fields turn the lighter grey and the
    // monitor field stays white.
    setBackground(ScreenScalingBox, kTypedGrey);
    setBackground(ScreenWidthBox, kTypedGrey);
    setBackground(MonitorWidthBox, kWhite);
    return false;
}

void ScreenScalingWindow::ScreenScalingBox_TextChange()
{
    // This runs for every change of the factor field, including the empty text FactorText gives
    // when there is no usable screen width; StoredFactor decides what value the capture gets.
    ControlModule::ScreenScaling = StoredFactor(ScreenScalingBox->text());
}

bool ScreenScalingWindow::ScreenScalingBox_KeyDown(const QString&)
{
    return false;
}

void ScreenScalingWindow::ScreenWidthBox_TextChange() {}

void ScreenScalingWindow::ScreenScalingOK_Action()
{
    // OK only hides the window; the factor was already stored when the factor field changed.
    Instance()->hide();
}

void ScreenScalingWindow::ScreenScalingCancel_Action()
{
    // Cancel hides the window exactly as OK does.
    Instance()->hide();
}

void ScreenScalingWindow::ScreenScalingHelp_Action()
{
    // Shows the same text that the button carries as its tooltip.
    platform::dialogs().Message(this, windowTitle(), HelpText());
}

void ScreenScalingWindow::closeEvent(QCloseEvent* event)
{
    // The window has no close box; a close the window manager asks for only hides it, so
    // the typed width and the factor stay.
    event->ignore();
    // The window is hidden here rather than closed, so the same instance and its values come back
    // on the next Open.
    hide();
}
