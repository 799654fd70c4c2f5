// The palette window itself: its frame, its 66 controls with their places, texts, ranges
// and starting values, and which control event goes to which handler.
#include "palette/PaletteWindow.h"

#include "util/Fault.h"
#include "util/Notify.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

namespace {

// This face name is the key the substitution list is registered under and the family every U-face
// font asks for.
const QString kUnicodeFace = QStringLiteral("@Arial Unicode MS");

// The window is laid out for one wide-coverage face; where it is missing a plain sans
// face of about the same width stands in.
QFont unicodeFont(int pixels, bool bold)
{
    // The static lambda runs once per process, before the first U-face font is built. Qt tries the
    // listed families in order whenever the key family is missing.
    static const bool substituted = [] {
        QFont::insertSubstitutions(kUnicodeFace, {QStringLiteral("Arial Unicode MS"), QStringLiteral("Nimbus Sans"),
                                                  QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                                  QStringLiteral("DejaVu Sans")});
        return true;
    }();
    (void)substituted;
    // The font asks for the key family, and Qt resolves it through the substitutions registered
    // above.
    QFont f(kUnicodeFace);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Keeps the application's default family and changes only the pixel size and weight.
QFont systemFont(int pixels, bool bold)
{
    QFont f = QApplication::font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

const QColor kWhite(255, 255, 255);
const QColor kAmber(255, 200, 0);

// One tip is shared by the four derived-hue sliders and their four amber labels.
const QString kSliderTip = QStringLiteral(
    "This slider moves automatically with changes in the sliders for Hue 1 and Hue 2 and cannot be moved by the user.");

// Sets the object name and absolute geometry, then returns the same pointer typed as T so callers
// can keep configuring it.
template <typename T>
T* place(T* control, const char* name, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

// U selects unicodeFont and S selects systemFont in makeLabel.
enum class Face { U, S };

// Defaults: 11-pixel bold white text in the U face, left-aligned and on one line.
struct LabelStyle {
    Face face = Face::U;
    int size = 11;
    bool bold = true;
    QColor colour = kWhite;
    bool right = false;
    bool multiLine = false;
};

// Labels are always top-aligned and wrap only when multiLine is set. With NoTextInteraction,
// clicks cannot select their text.
QLabel* makeLabel(QWidget* w, const char* name, int left, int top, int width, int height, const QString& text,
                  LabelStyle style)
{
    auto* label = place(new QLabel(text, w), name, left, top, width, height);
    label->setFont(style.face == Face::U ? unicodeFont(style.size, style.bold) : systemFont(style.size, style.bold));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, style.colour);
    label->setPalette(pal);
    label->setAlignment((style.right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    label->setWordWrap(style.multiLine);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

// Every slider is 524 x 20 and tracks while dragged. The value is set after the range: set first,
// 460 would be clamped to the default maximum of 99.
QSlider* makeSlider(QWidget* w, const char* name, int left, int top, int maximum, int value, int pageStep)
{
    auto* slider = place(new QSlider(Qt::Horizontal, w), name, left, top, 524, 20);
    slider->setRange(0, maximum);
    slider->setSingleStep(1);
    slider->setPageStep(pageStep);
    slider->setTracking(true);
    slider->setTickPosition(QSlider::NoTicks);
    slider->setValue(value);
    return slider;
}

// A derived-hue slider: the program moves it, the user cannot.
QSlider* makeDerivedSlider(QWidget* w, const char* name, int top)
{
    QSlider* slider = makeSlider(w, name, 87, top, 255, 128, 20);
    slider->setEnabled(false);
    slider->setFocusPolicy(Qt::NoFocus);
    slider->setToolTip(kSliderTip);
    return slider;
}

// A plain grey line. vertical selects VLine, otherwise HLine.
QFrame* makeSeparator(QWidget* w, const char* name, int left, int top, int width, int height, bool vertical)
{
    auto* line = place(new QFrame(w), name, left, top, width, height);
    line->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    QPalette pal = line->palette();
    pal.setColor(QPalette::WindowText, QColor(128, 128, 128));
    line->setPalette(pal);
    return line;
}

// Every entry field is 32 x 17 with bold 10-pixel text aligned right on white. Only the colour of
// the text varies by caller.
QLineEdit* makeField(QWidget* w, const char* name, int left, int top, const QColor& textColour)
{
    auto* field = place(new QLineEdit(w), name, left, top, 32, 17);
    field->setFont(systemFont(10, true));
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setFrame(true);
    field->setTextMargins(0, 0, 0, 0);
    QPalette pal = field->palette();
    pal.setColor(QPalette::Base, kWhite);
    pal.setColor(QPalette::Text, textColour);
    field->setPalette(pal);
    return field;
}

// Every button is 42 high. Default and autoDefault are off, so no button becomes the one Enter
// presses.
QPushButton* makeButton(QWidget* w, const char* name, int left, int top, int width, const QString& caption,
                        const QString& tip)
{
    auto* button = place(new QPushButton(caption, w), name, left, top, width, 42);
    button->setFont(systemFont(10, false));
    button->setDefault(false);
    button->setAutoDefault(false);
    button->setToolTip(tip);
    return button;
}

// Canvases take no keyboard focus, so tabbing skips them.
PaletteCanvas* makeCanvas(QWidget* w, const char* name, int left, int top, int width, int height)
{
    auto* canvas = place(new PaletteCanvas(w), name, left, top, width, height);
    canvas->setFocusPolicy(Qt::NoFocus);
    return canvas;
}

// System face, 10 pixels bold, for the R, G and B letters.
LabelStyle rgbLetter()
{
    return {Face::S, 10, true, kWhite, false, false};
}

// U face in bold at the given size, in white.
LabelStyle heading(int size)
{
    return {Face::U, size, true, kWhite, false, false};
}

// Same as a size-11 heading, but in amber.
LabelStyle amber()
{
    return {Face::U, 11, true, kAmber, false, false};
}

// U face at 9 pixels, not bold, aligned right. Wrapping follows the argument.
LabelStyle rowText(bool multiLine = false)
{
    return {Face::U, 9, false, kWhite, true, multiLine};
}

} // namespace

// A plain widget that draws and takes clicks only through its onPaint and onMouseDown callbacks.
PaletteCanvas::PaletteCanvas(QWidget* parent)
    : QWidget(parent)
{
}

void PaletteCanvas::paintEvent(QPaintEvent*)
{
    // Without a paint callback, no painter is made and nothing is drawn.
    if (!onPaint)
        return;
    // The painter lives only for this event and the callback runs inside qv::Guard.
    QPainter painter(this);
    qv::Guard([&] { onPaint(painter); });
}

void PaletteCanvas::mousePressEvent(QMouseEvent* event)
{
    // Without a mouse callback, the press goes to the default widget handling.
    if (!onMouseDown) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Position in the canvas's own coordinates, rounded to whole pixels.
    const QPoint at = event->position().toPoint();
    bool handled = false;
    qv::Guard([&] { handled = onMouseDown(at.x(), at.y()); });
    // A press the handler does not keep goes no further either: the canvas takes no drag
    // or release from it.
    (void)handled;
    event->accept();
}

// Like the help window's flags, but with no maximise button, which suits the fixed size set in
// Layout.
PaletteWindow::PaletteWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint)
{
    Layout();
    CreateControls();
}

void PaletteWindow::Layout()
{
    setObjectName(QStringLiteral("PaletteWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Quorvane Color Palette Creator"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // The fixed size replaces the minimum and maximum set just above, so the window stays at 1020
    // x 395.
    setFixedSize(1020, 395); // not resizable
    // Auto-fill paints the black Window colour behind every control, which is the background the
    // white and amber labels are styled for.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 0));
    setPalette(pal);
}

void PaletteWindow::CreateControls()
{
    // The three creation parts run first because SetTabOrder needs every control it lists to exist
    // already.
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    SetTabOrder();
}

void PaletteWindow::_CreateControls0()
{
    // 512 pixels wide, one column for each position 0..511 of the level sliders. It is drawn by
    // CanvasHue_Paint.
    CanvasHue = makeCanvas(this, "CanvasHue", 93, 126, 512, 60);
    CanvasHue->onPaint = [this](QPainter& g) { CanvasHue_Paint(g); };
    // The row labels share x = 623, with tops at 67, 121, 175, 230, 283 and 338, about 54 apart.
    // Creation order does not set their places.
    PWPanelColor2Text = makeLabel(this, "PWPanelColor2Text", 623, 121, 58, 22, QStringLiteral("Color 2"), rowText());
    PWPanelColor1Text = makeLabel(this, "PWPanelColor1Text", 623, 67, 58, 22, QStringLiteral("Color 1"), rowText());
    StaticText6 = makeLabel(this, "StaticText6", 623, 175, 58, 22, QStringLiteral("0.382 of 1:2"), rowText());
    StaticText5 = makeLabel(this, "StaticText5", 623, 283, 58, 22, QStringLiteral("1.618 of 1:2"), rowText());
    StaticText4 = makeLabel(this, "StaticText4", 623, 230, 58, 22, QStringLiteral("0.618 of 1:2"), rowText());
    StaticText7 = makeLabel(this, "StaticText7", 623, 338, 58, 22, QStringLiteral("2.618 of 1:2"), rowText());
    CanvasSaturation = makeCanvas(this, "CanvasSaturation", 93, 288, 512, 25);
    CanvasSaturation->onPaint = [this](QPainter& g) { CanvasSaturation_Paint(g); };
    CanvasLuminosity = makeCanvas(this, "CanvasLuminosity", 93, 346, 512, 25);
    CanvasLuminosity->onPaint = [this](QPainter& g) { CanvasLuminosity_Paint(g); };
    // Range 0..511, starting at 460. FractionText gives 460/511 = 0.9002, which is "0.900", the
    // starting text of the label below the slider.
    SliderSaturation = makeSlider(this, "SliderSaturation", 87, 316, 511, 460, 20);
    // qv::Bind attaches the change handler to this slider.
    qv::Bind(SliderSaturation, [this] { SliderSaturation_ValueChanged(); });
    // Range 0..255, starting at 38, with a page step of 1. 38/255 = 0.149 matches the "0.149"
    // starting texts of the hue labels.
    SliderColor1 = makeSlider(this, "SliderColor1", 87, 88, 255, 38, 1);
    qv::Bind(SliderColor1, [this] { SliderColor1_ValueChanged(); });
    SliderLuminosity = makeSlider(this, "SliderLuminosity", 87, 373, 511, 460, 20);
    qv::Bind(SliderLuminosity, [this] { SliderLuminosity_ValueChanged(); });
    // The derived sliders sit 20 apart at tops 222, 242 and 262. The 0.382 slider at 202 is made
    // in the third part.
    SliderPhi618 = makeDerivedSlider(this, "SliderPhi618", 222);
    SliderPhi1618 = makeDerivedSlider(this, "SliderPhi1618", 242);
    SliderPhi2618 = makeDerivedSlider(this, "SliderPhi2618", 262);
    PWTitle = makeLabel(this, "PWTitle", 5, 0, 344, 20, QStringLiteral("Quorvane Color Palette Creator"), heading(16));
    PWHue1Text = makeLabel(this, "PWHue1Text", 5, 80, 37, 25, QStringLiteral("Hue 1"), heading(11));
    PWHue2Text = makeLabel(this, "PWHue2Text", 5, 100, 37, 25, QStringLiteral("Hue 2"), heading(11));
    // Each derived-hue label is amber and carries the same tip as its slider.
    PWHue0618Text = makeLabel(this, "PWHue0618Text", 5, 214, 96, 25, QStringLiteral("Hue at 0.618"), amber());
    PWHue0618Text->setToolTip(kSliderTip);
    PWHue1618Text = makeLabel(this, "PWHue1618Text", 5, 234, 96, 25, QStringLiteral("Hue at 1.618"), amber());
    PWHue1618Text->setToolTip(kSliderTip);
    PWHue2618Text = makeLabel(this, "PWHue2618Text", 5, 254, 96, 25, QStringLiteral("Hue at 2.618"), amber());
    PWHue2618Text->setToolTip(kSliderTip);
    PWSaturationText = makeLabel(this, "PWSaturationText", 5, 284, 96, 25, QStringLiteral("Saturation"), heading(11));
    PWValueText = makeLabel(this, "PWValueText", 5, 342, 96, 25, QStringLiteral("Value"), heading(11));
    // The horizontal separators run 615 wide at y 75, 191, 276 and 334, between the slider groups.
    // They stop at the vertical separator at x 612.
    Separator1 = makeSeparator(this, "Separator1", 0, 334, 615, 6, false);
    Separator2 = makeSeparator(this, "Separator2", 0, 276, 615, 6, false);
    Separator4 = makeSeparator(this, "Separator4", 0, 191, 615, 6, false);
    Separator3 = makeSeparator(this, "Separator3", 0, 75, 615, 6, false);
    SliderColor2 = makeSlider(this, "SliderColor2", 87, 108, 255, 38, 1);
    qv::Bind(SliderColor2, [this] { SliderColor2_ValueChanged(); });
    RGBColor1 = makeLabel(this, "RGBColor1", 623, 89, 58, 20, QStringLiteral("Color 1"), rowText());
    // Of these readout labels, only Color 2's may wrap onto a second line.
    RGBColor2 = makeLabel(this, "RGBColor2", 623, 143, 58, 20, QStringLiteral("Color 2"), rowText(true));
}

void PaletteWindow::_CreateControls1()
{
    RGBColor618 = makeLabel(this, "RGBColor618", 623, 251, 58, 20, QStringLiteral("Color 0.618"), rowText());
    RGBColor382 = makeLabel(this, "RGBColor382", 623, 197, 58, 20, QStringLiteral("Color 0.382"), rowText());
    RGBColor1618 = makeLabel(this, "RGBColor1618", 623, 305, 58, 20, QStringLiteral("Color 1.618"), rowText());
    RGBColor2618 = makeLabel(this, "RGBColor2618", 622, 358, 58, 20, QStringLiteral("Color 2.618"), rowText());
    // The palette canvas, 314 x 320. It is the only canvas with a mouse callback, and
    // Canvas1_MouseDown's result is not used by the press handler.
    Canvas1 = makeCanvas(this, "Canvas1", 692, 58, 314, 320);
    Canvas1->setToolTip(QStringLiteral(
        "Click on any color on the palette to display its RGB color values and apply that color to the Grid.\r\r\r"));
    Canvas1->onPaint = [this](QPainter& g) { Canvas1_Paint(g); };
    Canvas1->onMouseDown = [this](int x, int y) { return Canvas1_MouseDown(x, y); };
    // Top-row buttons: Update at 292 (62 wide), then Copy, Save and Instructions at 358, 442 and
    // 525 (80 wide each), with gaps of 4, 4 and 3 pixels.
    CopyPaletteBttn = makeButton(this, "CopyPaletteBttn", 358, 30, 80, QStringLiteral("Copy Palette"),
                                 QStringLiteral("Copy palette to clipboard for pasting into other programs."));
    // Connected with this as context, so the connection ends with the window. The action runs
    // inside qv::Guard.
    connect(CopyPaletteBttn, &QPushButton::clicked, this, [this] { qv::Guard([this] { CopyPaletteBttn_Action(); }); });
    // Color 1 row at y 30. Letters at 65, 116 and 171 sit just left of the fields at 80, 131 and
    // 184, which end at 216, before the swatch at 225.
    RGB1R = makeLabel(this, "RGB1R", 65, 30, 9, 21, QStringLiteral("R"), rgbLetter());
    RGB1G = makeLabel(this, "RGB1G", 116, 30, 7, 21, QStringLiteral("G"), rgbLetter());
    RGB1B = makeLabel(this, "RGB1B", 171, 30, 10, 21, QStringLiteral("B"), rgbLetter());
    // Only the red field of Color 1 uses dark red text. Every other field uses black.
    RGB1VR = makeField(this, "RGB1VR", 80, 30, QColor(64, 0, 0));
    RGB1VG = makeField(this, "RGB1VG", 131, 30, QColor(0, 0, 0));
    RGB1VB = makeField(this, "RGB1VB", 184, 30, QColor(0, 0, 0));
    UpdateColorBttn = makeButton(this, "UpdateColorBttn", 292, 30, 62, QStringLiteral("Update"),
                                 QStringLiteral("Click on update to adjust the sliders below to the colors represented "
                                                "by the RGB values of Color 1 and Color 2."));
    connect(UpdateColorBttn, &QPushButton::clicked, this, [this] { qv::Guard([this] { UpdateColorBttn_Action(); }); });
    // A 60 x 17 swatch to the right of the Color 1 fields, drawn by CanvasColorSelect1_Paint.
    CanvasColorSelect1 = makeCanvas(this, "CanvasColorSelect1", 225, 30, 60, 17);
    CanvasColorSelect1->setToolTip(QStringLiteral("This color is based on the RGB values entered for Color 1"));
    CanvasColorSelect1->onPaint = [this](QPainter& g) { CanvasColorSelect1_Paint(g); };
    // The Color 2 row repeats the Color 1 columns about 21 to 22 pixels lower.
    RGB1G2 = makeLabel(this, "RGB1G2", 116, 51, 7, 21, QStringLiteral("G"), rgbLetter());
    RGB1B2 = makeLabel(this, "RGB1B2", 171, 51, 10, 21, QStringLiteral("B"), rgbLetter());
    RGB2VR = makeField(this, "RGB2VR", 80, 52, QColor(0, 0, 0));
    RGB2VG = makeField(this, "RGB2VG", 131, 52, QColor(0, 0, 0));
    RGB2VB = makeField(this, "RGB2VB", 184, 52, QColor(0, 0, 0));
    RGB1R2 = makeLabel(this, "RGB1R2", 65, 51, 9, 21, QStringLiteral("R"), rgbLetter());
    CanvasColorSelect2 = makeCanvas(this, "CanvasColorSelect2", 225, 52, 60, 17);
    CanvasColorSelect2->setToolTip(QStringLiteral(
        "The left color is based on the RGB values entered for Color 2.  The middle color is the pure Hue of Color 2.  "
        "The right color is Color 2 adjusted to match the Saturation and Value of Color 1."));
    CanvasColorSelect2->onPaint = [this](QPainter& g) { CanvasColorSelect2_Paint(g); };
    PWColor1Text = makeLabel(this, "PWColor1Text", 5, 27, 55, 25, QStringLiteral("Color 1"), heading(11));
    PWColor2Text = makeLabel(this, "PWColor2Text", 5, 48, 54, 25, QStringLiteral("Color 2"), heading(11));
    // Column headings over the palette canvas at y 33: Hue at 694, Phi Ratio HSV colors at 738,
    // inverse colours at 859.
    PWCanvasHue = makeLabel(this, "PWCanvasHue", 694, 33, 27, 22, QStringLiteral("Hue"), heading(9));
    PWCanvasHSV = makeLabel(this, "PWCanvasHSV", 738, 33, 122, 22, QStringLiteral("Phi Ratio HSV colors"), heading(9));
    PWCanvasInverse =
        makeLabel(this, "PWCanvasInverse", 859, 33, 155, 22, QStringLiteral("Inverse complimentary colors"), heading(9));
    Hue2SliderValue = makeLabel(this, "Hue2SliderValue", 48, 100, 37, 25, QStringLiteral("0.149"), heading(11));
    LabelStyle multi = heading(11);
    multi.multiLine = true;
    // This label is 18 high rather than 25 and may wrap. Its text starts as "0.149", the 38/255 of
    // the hue slider.
    Hue1SliderValue = makeLabel(this, "Hue1SliderValue", 48, 85, 37, 18, QStringLiteral("0.149"), multi);
    // Starts as "0.900", matching the starting level-slider value of 460.
    ValueSliderValue = makeLabel(this, "ValueSliderValue", 5, 362, 37, 25, QStringLiteral("0.900"), heading(11));
    SaturationSliderValue =
        makeLabel(this, "SaturationSliderValue", 5, 306, 37, 25, QStringLiteral("0.900"), heading(11));
}

void PaletteWindow::_CreateControls2()
{
    SavePaletteBttn = makeButton(this, "SavePaletteBttn", 442, 30, 80, QStringLiteral("Save Palette"),
                                 QStringLiteral("Save color palette to an image file."));
    connect(SavePaletteBttn, &QPushButton::clicked, this, [this] { qv::Guard([this] { SavePaletteBttn_Action(); }); });
    PWHue0382Text = makeLabel(this, "PWHue0382Text", 5, 194, 96, 25, QStringLiteral("Hue at 0.382"), amber());
    PWHue0382Text->setToolTip(kSliderTip);
    // Top of the four derived sliders, 20 above the 0.618 slider at 222.
    SliderPhi382 = makeDerivedSlider(this, "SliderPhi382", 202);
    HelpPaletteBttn = makeButton(this, "HelpPaletteBttn", 525, 30, 80, QStringLiteral("Instructions"),
                                 QStringLiteral("Instructions for using the Quorvane Color Palatte Creator"));
    connect(HelpPaletteBttn, &QPushButton::clicked, this, [this] { qv::Guard([this] { HelpPaletteBttn_Action(); }); });
    // The vertical line at x 612 separates the controls from the palette side. Separator6 spans
    // the full 1020-pixel width at y 18, under the title.
    Separator5 = makeSeparator(this, "Separator5", 612, 23, 6, 370, true);
    Separator6 = makeSeparator(this, "Separator6", 0, 18, 1020, 6, false);
}

// Fourteen controls, from the four input sliders through the six fields to the four buttons. The
// derived sliders and canvases are not in the chain.
void PaletteWindow::SetTabOrder()
{
    QWidget* order[] = {SliderColor1, SliderColor2, SliderSaturation, SliderLuminosity, RGB1VR, RGB1VG, RGB1VB,
                        RGB2VR,       RGB2VG,       RGB2VB,           UpdateColorBttn,  CopyPaletteBttn, SavePaletteBttn,
                        HelpPaletteBttn};
    // Stopping at k + 1 keeps order[k + 1] in bounds: with 14 entries k runs 0 to 12, giving 13
    // links.
    for (size_t k = 0; k + 1 < std::size(order); ++k)
        QWidget::setTabOrder(order[k], order[k + 1]);
}
