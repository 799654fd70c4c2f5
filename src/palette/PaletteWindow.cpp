// What the palette window does: its computation and pictures, the sliders, a click on the
// palette, the four buttons and the window's own events.
#include "palette/PaletteWindow.h"

#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/ImageOutput.h"
#include "overlay/MyOverlay.h"
#include "palette/PaletteColors.h"
#include "palette/PaletteHelpWindow.h"
#include "platform/Seams.h"
#include "util/Fault.h"
#include "util/Notify.h"
#include "util/Numbers.h"
#include "util/Text.h"
#include "windows/DataWindow.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSlider>
#include <QWindowStateChangeEvent>

using namespace ControlModule;
using palette::kHueSliderMax;
using palette::kLevelSliderMax;

namespace {

// A picture of the canvas's size, made anew (black) when there is none or the size
// differs; otherwise the one there is drawn over.
QImage& pictureFor(std::shared_ptr<QImage>& picture, const QWidget* canvas)
{
    const QSize size = canvas->size();
    if (!picture || picture->size() != size)
        picture = std::make_shared<QImage>(palette::BlackPicture(size.width(), size.height()));
    return *picture;
}

void drawStretched(QPainter& g, const std::shared_ptr<QImage>& picture)
{
    if (!picture)
        return;
    const QRect surface = g.viewport();
    g.drawImage(QRect(0, 0, surface.width(), surface.height()), *picture);
}

template <typename T>
T* need(T* control, const char* name)
{
    return qv::NilCheck(control, name);
}

} // namespace

PaletteWindow::~PaletteWindow() = default;

void PaletteWindow::Open()
{
    Event_Open();
    show(); // visible from its design: making the instance shows it
}

// ======== computation ========

void PaletteWindow::UpdateColors()
{
    const palette::PaletteModel m =
        palette::ComputeModel(need(SliderColor1, "SliderColor1")->value(), need(SliderColor2, "SliderColor2")->value(),
                              need(SliderSaturation, "SliderSaturation")->value(),
                              need(SliderLuminosity, "SliderLuminosity")->value());

    need(RGBColor1, "RGBColor1")->setText(palette::ReadoutText(m.colour1));
    need(RGBColor2, "RGBColor2")->setText(palette::ReadoutText(m.colour2));
    need(RGBColor618, "RGBColor618")->setText(palette::ReadoutText(m.colour0618));
    need(RGBColor382, "RGBColor382")->setText(palette::ReadoutText(m.colour0382));
    need(RGBColor1618, "RGBColor1618")->setText(palette::ReadoutText(m.colour1618));
    need(RGBColor2618, "RGBColor2618")->setText(palette::ReadoutText(m.colour2618));

    // The derived sliders have no handler of their own: moving them starts nothing.
    need(SliderPhi618, "SliderPhi618")->setValue(palette::HueSliderPosition(m.hues.at0618));
    need(SliderPhi382, "SliderPhi382")->setValue(palette::HueSliderPosition(m.hues.at0382));
    need(SliderPhi1618, "SliderPhi1618")->setValue(palette::HueSliderPosition(m.hues.at1618));
    need(SliderPhi2618, "SliderPhi2618")->setValue(palette::HueSliderPosition(m.hues.at2618));

    palette::DrawSaturationStrip(pictureFor(PictureSaturation, need(CanvasSaturation, "CanvasSaturation")), m.hue1,
                                 SliderLuminosity->value() / double(kLevelSliderMax));
    CanvasSaturation->update();

    palette::DrawValueStrip(pictureFor(PictureLuminosity, need(CanvasLuminosity, "CanvasLuminosity")), m.hue1,
                            SliderSaturation->value() / double(kLevelSliderMax));
    CanvasLuminosity->update();

    palette::DrawTiles(pictureFor(Picture1, need(Canvas1, "Canvas1")), m, 0);
    Canvas1->update();
}

void PaletteWindow::PalettePicture()
{
    using namespace LanguageModule;
    const palette::PaletteModel m =
        palette::ComputeModel(need(SliderColor1, "SliderColor1")->value(), need(SliderColor2, "SliderColor2")->value(),
                              need(SliderSaturation, "SliderSaturation")->value(),
                              need(SliderLuminosity, "SliderLuminosity")->value());
    const QString line = palette::SettingsLine(
        WordHue1, need(Hue1SliderValue, "Hue1SliderValue")->text(), WordHue2,
        need(Hue2SliderValue, "Hue2SliderValue")->text(), WordSaturation,
        need(SaturationSliderValue, "SaturationSliderValue")->text(), WordValue,
        need(ValueSliderValue, "ValueSliderValue")->text());
    const QWidget* canvas = need(Canvas1, "Canvas1");
    // Stored last, so a failure on the way leaves the previous picture in place.
    PalettePic = std::make_shared<QImage>(palette::PalettePictureImage(
        m, canvas->width(), canvas->height(), WordQuorvaneGoldenRatioColorPalette, line));
}

// ======== canvases ========

void PaletteWindow::CanvasHue_Paint(QPainter& g)
{
    // A fixed band, drawn afresh at each paint; it does not follow the sliders.
    g.drawImage(0, 0, palette::HueBand(CanvasHue->width(), CanvasHue->height()));
}

void PaletteWindow::CanvasSaturation_Paint(QPainter& g)
{
    drawStretched(g, PictureSaturation);
}

void PaletteWindow::CanvasLuminosity_Paint(QPainter& g)
{
    drawStretched(g, PictureLuminosity);
}

void PaletteWindow::Canvas1_Paint(QPainter& g)
{
    drawStretched(g, Picture1);
}

void PaletteWindow::CanvasColorSelect1_Paint(QPainter& g)
{
    // The fields as they stand now, also before Update has been pressed.
    const QColor colour(palette::RGB(palette::RgbComponent(RGB1VR->text()), palette::RgbComponent(RGB1VG->text()),
                                     palette::RgbComponent(RGB1VB->text())));
    g.fillRect(QRect(0, 0, CanvasColorSelect1->width(), CanvasColorSelect1->height()), colour);
}

void PaletteWindow::CanvasColorSelect2_Paint(QPainter& g)
{
    const int w = CanvasColorSelect2->width();
    const int h = CanvasColorSelect2->height();
    g.fillRect(QRect(0, 0, w, h), QColor(ColorSelect2));
    if ((ColorSelect2 & 0x00FFFFFFu) == 0)
        return; // black stays black in all three thirds
    const palette::Hsv two = palette::ReadBack(ColorSelect2);
    const palette::Hsv one = palette::ReadBack(ColorSelect1);
    const int third = w / 3;
    g.fillRect(QRect(third, 0, third, h), QColor(palette::HSV(two.h, 1.0, 1.0)));
    g.fillRect(QRect(third * 2, 0, third, h), QColor(palette::HSV(two.h, one.s, one.v)));
}

// ======== sliders ========

void PaletteWindow::SliderMoved(QSlider* slider, QLabel* readout, int maximum)
{
    UpdateColors();
    readout->setText(palette::FractionText(slider->value(), maximum));
}

void PaletteWindow::SliderColor1_ValueChanged()
{
    SliderMoved(SliderColor1, Hue1SliderValue, kHueSliderMax);
}

void PaletteWindow::SliderColor2_ValueChanged()
{
    SliderMoved(SliderColor2, Hue2SliderValue, kHueSliderMax);
}

void PaletteWindow::SliderSaturation_ValueChanged()
{
    SliderMoved(SliderSaturation, SaturationSliderValue, kLevelSliderMax);
}

void PaletteWindow::SliderLuminosity_ValueChanged()
{
    SliderMoved(SliderLuminosity, ValueSliderValue, kLevelSliderMax);
}

// ======== picking a grid colour ========

bool PaletteWindow::Canvas1_MouseDown(int x, int y)
{
    const QImage& picture = *qv::NilCheck(Picture1.get(), "PaletteWindow.Picture1");
    if (!picture.valid(x, y))
        return false; // the edge of the canvas: no tile there
    const QRgb pixel = picture.pixel(x, y);
    const QRgb colour = palette::RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));

    GridColor = colour;
    Overlay().SetGridColor(colour);
    if (ControlWindow* cw = ControlWindow::Existing())
        if (cw->CWColor)
            cw->CWColor->update();

    const QString text = palette::ColourText(colour);
    platform::dialogs().Message(this, windowTitle(),
                                LanguageModule::WordGridcolorsettoRGB + QLatin1Char(' ') + text
                                    + QStringLiteral("and copied to clipboard"));
    // Only after the message is dismissed.
    qv::NilCheck(QGuiApplication::clipboard(), "clipboard")->setText(text);
    GridColorHold = GridColor;
    return false;
}

// ======== buttons ========

void PaletteWindow::UpdateColorBttn_Action()
{
    int components[6] = {};
    QLineEdit* fields[6] = {RGB1VR, RGB1VG, RGB1VB, RGB2VR, RGB2VG, RGB2VB};
    for (int k = 0; k < 6; ++k) {
        QLineEdit* field = need(fields[k], "RGB field");
        const palette::RgbEntry entry = palette::ReadRgbEntry(field->text());
        if (entry.text != field->text())
            field->setText(entry.text);
        components[k] = entry.component;
    }
    ColorSelect1 = palette::RGB(components[0], components[1], components[2]);
    ColorSelect2 = palette::RGB(components[3], components[4], components[5]);
    CanvasColorSelect1->update();
    CanvasColorSelect2->update();

    // Each slider that moves recomputes the palette through its own handler; colour 2
    // gives only its hue, the palette's saturation and value come from colour 1.
    const palette::Hsv one = palette::ReadBack(ColorSelect1);
    const palette::Hsv two = palette::ReadBack(ColorSelect2);
    qv::SetValue(SliderColor1, int(qv::TruncClamped(one.h * kHueSliderMax, 0, kHueSliderMax)));
    qv::SetValue(SliderSaturation, int(qv::TruncClamped(one.s * kLevelSliderMax, 0, kLevelSliderMax)));
    qv::SetValue(SliderLuminosity, int(qv::TruncClamped(one.v * kLevelSliderMax, 0, kLevelSliderMax)));
    qv::SetValue(SliderColor2, int(qv::TruncClamped(two.h * kHueSliderMax, 0, kHueSliderMax)));
}

void PaletteWindow::CopyPaletteBttn_Action()
{
    PalettePicture();
    QClipboard* clipboard = qv::NilCheck(QGuiApplication::clipboard(), "clipboard");
    // An empty text together with the picture, replacing what the clipboard held.
    auto* data = new QMimeData;
    data->setText(QString());
    data->setImageData(*PalettePic);
    clipboard->setMimeData(data);
}

QString PaletteWindow::SaveFilter()
{
    return QStringLiteral("PNG (*.png);;JPEG (*.jpg *.jpeg);;BMP (*.bmp)");
}

void PaletteWindow::SavePaletteBttn_Action()
{
    PalettePicture();
    const std::shared_ptr<QImage> picture = PalettePic;
    const QString title = QStringLiteral("Save Image File");
    const QString chosen = platform::dialogs().SaveFile(this, title, QStringLiteral("untitled.png"), SaveFilter());
    if (chosen.isEmpty())
        return; // cancelled
    QString error, written;
    if (!qv::WriteImageFile(*picture, chosen, &error, &written))
        platform::dialogs().Message(this, title,
                                    QStringLiteral("The palette could not be saved as %1: %2").arg(written, error));
}

void PaletteWindow::HelpPaletteBttn_Action()
{
    using namespace LanguageModule;
    if (!qv::SameText(LanguageSetting, QStringLiteral("English"))) {
        const QString cr2 = QStringLiteral("\r\r");
        const QString text = WordPWHelp1 + cr2 + WordPWHelp2 + cr2 + WordPWHelp3 + cr2 + WordPWHelp4 + cr2
                             + WordPWHelp5 + cr2 + WordPWHelp6 + cr2 + WordPWHelp7 + cr2 + WordPWHelp8;
        PaletteHelpWindow* help = PaletteHelpWindow::Instance();
        qv::SetText(need(help->PWInstructions, "PaletteHelpWindow.PWInstructions"), text);
        help->update();
        // Every window already carries the language in force (it took it when it was made
        // or when the language was switched), so nothing is re-applied here: doing so
        // would write the row captions over the colour read-outs of this window.
    }
    PaletteHelpWindow* help = PaletteHelpWindow::Instance();
    if (help->isVisible()) {
        help->setVisible(false);
        help->hide();
        VisibleStatusPH = false;
    } else {
        help->setVisible(true);
        help->show();
        help->raise();
        VisibleStatusPH = true;
    }
}

// ======== window events ========

void PaletteWindow::Event_Open()
{
    move(int(PositionPWLeft), int(PositionPWTop));
    // A window made after a language switch takes the texts of the language in force,
    // before the read-outs are computed so that they show numbers.
    LanguageModule::ApplyToWindow(this);
    UpdateColors();
    Overlay().SetVisible(false);
}

void PaletteWindow::Event_Close()
{
    PositionPWTop = y();
    PositionPWLeft = x();
    VisibleStatusPW = false;
    MyOverlay& overlay = Overlay();
    overlay.SetVisible(true);
    overlay.RedrawGrid();
}

void PaletteWindow::Event_Minimize()
{
    VisibleStatusPW = false;
    MyOverlay& overlay = Overlay();
    overlay.SetVisible(true);
    overlay.RedrawGrid();
}

void PaletteWindow::Event_Restore()
{
    // Back where the window stood when it was last closed, not where it was minimised.
    move(int(PositionPWLeft), int(PositionPWTop));
    VisibleStatusPW = true;
    Restore();
    Overlay().SetVisible(false);
}

void PaletteWindow::Restore()
{
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
}

void PaletteWindow::Event_MouseMove(int, int) {}

bool PaletteWindow::Event_MouseDown(int, int)
{
    return false;
}

void PaletteWindow::Event_MouseUp(int, int)
{
    DataWindow::ArrowPointer();
}

void PaletteWindow::Event_MouseEnter()
{
    DataWindow::ArrowPointer();
}

void PaletteWindow::closeEvent(QCloseEvent* event)
{
    qv::Guard([this] { Event_Close(); });
    event->accept();
}

void PaletteWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        const Qt::WindowStates now = windowState();
        if ((now & Qt::WindowMinimized) && !(old & Qt::WindowMinimized))
            qv::Guard([this] { Event_Minimize(); });
        else if ((old & Qt::WindowMinimized) && !(now & Qt::WindowMinimized))
            qv::Guard([this] { Event_Restore(); });
    }
    QWidget::changeEvent(event);
}

void PaletteWindow::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    qv::Guard([this, at] { Event_MouseDown(at.x(), at.y()); });
    QWidget::mousePressEvent(event);
}

void PaletteWindow::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    qv::Guard([this, at] { Event_MouseUp(at.x(), at.y()); });
    QWidget::mouseReleaseEvent(event);
}

void PaletteWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    qv::Guard([this, at] { Event_MouseMove(at.x(), at.y()); });
    QWidget::mouseMoveEvent(event);
}

void PaletteWindow::enterEvent(QEnterEvent* event)
{
    qv::Guard([this] { Event_MouseEnter(); });
    QWidget::enterEvent(event);
}
