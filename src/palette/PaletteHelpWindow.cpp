/*
 * Shows the palette instructions as fixed text in one read-only text area, in a window that starts
 * hidden. The constructor runs Layout and then CreateControls, so the window already has its size
 * when the text area is placed inside it. Open moves the window to a stored position. Closing
 * saves the position, hides the window and clears the visibility flag, and restoring from
 * minimised sets that flag again. These position and visibility values are not members of the
 * class. Close and window-state events reach their handlers only through qv::Guard.
 */
#include "palette/PaletteHelpWindow.h"

#include "app/ControlModule.h"
#include "localisation/LanguageModule.h"
#include "util/Fault.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QWindowStateChangeEvent>

using namespace ControlModule;

QString PaletteHelpWindow::DesignText()
{
    // Eight strings, the first being the heading. Each string becomes one paragraph.
    const QStringList paragraphs = {
        QStringLiteral("QUORVANE \"GOLDEN RATIO\" COLOR PALETTE INSTRUCTIONS"),
        QStringLiteral("The Color Palette can be used to generate rich, appealing color schemes.  The entire Quorvane "
                       "color palette is based on golden ratio (Phi) relationships of the hues of two colors, shown "
                       "as Color 1 and Color 2."),
        QStringLiteral("SELECT COLOR 1 AND COLOR 2 IN TWO WAYS:"),
        QStringLiteral("1) MOVE THE SLIDERS - Move the sliders for Hue 1 and Hue 2 and then adjust the sliders for "
                       "Saturation and Value (Luminosity) levels to set Color 1 and Color 2 in the color palette.  "
                       "Note that as you move the Hue 1 and Hue 2 sliders that four other hues are calculated based "
                       "on various golden ratio proportions (0.382, 0.618, 1.618 and 2.618) that are applied to the "
                       "distance in the spectrum between Hue 1 and Hue 2."),
        QStringLiteral("2) ENTER RGB VALUES AND CLICK UPDATE - Enter the RGB values for Color 1 and Color 2.  Click "
                       "on the Update button to automatically adjust all the sliders below to the colors represented "
                       "by the RGB values of Color 1 and Color 2.  If you create Color 2 this way Color 2 in the Color "
                       "Palette is adjusted to match the Saturation and Hue of Color 1 for consistency and aesthetics "
                       "of appearance.  Up to three colors may appear in the color swatch to the right of Color 2.  "
                       "The left color is based on the RGB values entered for Color 2.  The middle color is the pure "
                       "Hue of Color 2.  The right color is Color 2 adjusted to match the Saturation and Value of "
                       "Color 1."),
        QStringLiteral("CHANGE GRID COLOR / DISPLAY RGB VALUES - Click on any color on the palette to display its RGB "
                       "color values and change the Quorvane grid to that color.  Colors displayed horizontally in "
                       "the color palette are determined by applying golden ratio relationships to the Hue and "
                       "Saturation."),
        QStringLiteral("COPY PALETTE TO CLIPBOARD - Copy the color palette to the clipboard for pasting into other "
                       "programs by clicking on the Copy Palette button.  In most photo editing programs you can then "
                       "sample the colors in the palette for application into your image."),
        QStringLiteral("SAVE PALETTE TO DISK - Save the color palette to an image file (jpg, png, gif, bmp or pict) "
                       "by clicking on the Save Palette button.  You can then open the image in other programs."),
    };
    // The separator goes only between paragraphs, so eight paragraphs give seven separators
    // (fourteen carriage returns) and nothing is added at either end.
    return paragraphs.join(QStringLiteral("\r\r"));
}

// CustomizeWindowHint limits the title bar to the hints listed with it: title, close, minimise and
// maximise.
PaletteHelpWindow::PaletteHelpWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)
{
    // Layout sets the 600 x 468 size before CreateControls places the text area at fixed
    // coordinates inside it.
    Layout();
    CreateControls();
    setVisible(false); // made hidden; shown only on request
}

void PaletteHelpWindow::Layout()
{
    setObjectName(QStringLiteral("PaletteHelpWindow"));
    // With this attribute a close deletes the widget, so each close ends this instance.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Quorvane Color Palette Creator Instructions"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // The text area (9 + 582 wide, 14 + 446 high) ends at 591 x 460, which leaves a margin inside
    // this starting size.
    resize(600, 468);
}

void PaletteHelpWindow::CreateControls()
{
    // Not anchored: it keeps its place and size when the window is resized.
    PWInstructions = new QPlainTextEdit(this);
    PWInstructions->setObjectName(QStringLiteral("PWInstructions"));
    PWInstructions->setGeometry(9, 14, 582, 446);
    PWInstructions->setReadOnly(true);
    // Tab moves focus out of the text area instead of typing a tab into the read-only text.
    PWInstructions->setTabChangesFocus(true);
    PWInstructions->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    PWInstructions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PWInstructions->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The application's own family is kept, set to 11 pixels with bold, italic and underline
    // cleared.
    QFont font = QApplication::font();
    font.setPixelSize(11);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    PWInstructions->setFont(font);
    // White background and black text are set explicitly, so the platform theme does not change
    // how the instructions look.
    QPalette pal = PWInstructions->palette();
    pal.setColor(QPalette::Base, QColor(255, 255, 255));
    pal.setColor(QPalette::Text, QColor(0, 0, 0));
    PWInstructions->setPalette(pal);
    PWInstructions->setPlainText(DesignText());
}

// Open has no logic of its own and forwards to Event_Open.
void PaletteHelpWindow::Open()
{
    Event_Open();
}

void PaletteHelpWindow::Event_Open()
{
    // Made after a language switch, it takes that language's title.
    LanguageModule::ApplyToWindow(this);
    // The stored coordinates are converted to int, and the window goes back where Event_Close last
    // recorded it.
    move(int(PositionPHLeft), int(PositionPHTop));
    update();
}

void PaletteHelpWindow::Event_Close()
{
    // The position is read before hiding, so the next Event_Open puts the window back at the same
    // place.
    PositionPHTop = y();
    PositionPHLeft = x();
    setVisible(false);
    hide();
    // The flag is cleared only here and set only in Event_Restore.
    VisibleStatusPH = false;
}

void PaletteHelpWindow::Event_Minimize()
{
    // A minimised help window keeps its flag.
}

// A restore from minimised marks the window visible again. Minimising leaves the flag unchanged.
void PaletteHelpWindow::Event_Restore()
{
    VisibleStatusPH = true;
}

void PaletteHelpWindow::closeEvent(QCloseEvent* event)
{
    // The close is accepted after the guarded handler, so the window closes, and is deleted,
    // whatever the handler does.
    qv::Guard([this] { Event_Close(); });
    event->accept();
}

void PaletteHelpWindow::changeEvent(QEvent* event)
{
    // Old and new states are compared so that only a move into or out of minimised calls a
    // handler. Going between normal and maximised calls neither.
    if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        const Qt::WindowStates now = windowState();
        if ((now & Qt::WindowMinimized) && !(old & Qt::WindowMinimized))
            qv::Guard([this] { Event_Minimize(); });
        else if ((old & Qt::WindowMinimized) && !(now & Qt::WindowMinimized))
            qv::Guard([this] { Event_Restore(); });
    }
    // The base class still handles every change event, including this one.
    QWidget::changeEvent(event);
}
