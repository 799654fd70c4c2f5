// The palette window: its design, the computation it shows, the sliders and the Update
// command, picking a grid colour, copy and save.
#include "PaletteSupport.h"

#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "palette/PaletteColors.h"
#include "util/Notify.h"

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Formats the three channels as "(r,g,b)" so a failed comparison prints readable values.
QString rgb(QRgb c)
{
    return QStringLiteral("(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// What a widget shows, as it paints itself.
QRgb shownAt(QWidget* w, int x, int y)
{
    // grab() renders the widget as it paints itself; the OR forces alpha to 255, so the result
    // compares equal with qRgb values whatever alpha the grab holds.
    return w->grab().toImage().pixel(x, y) | 0xFF000000u;
}

int sliderValue(PaletteWindow* pw, const char* name)
{
    // Looks the slider up by object name and dereferences the result without a check, so the name
    // must exist.
    return pw->findChild<QSlider*>(QString::fromLatin1(name))->value();
}

int countColour(const QImage& image, QRgb colour)
{
    // Counts the pixels that equal the colour, with alpha forced opaque as in shownAt.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) | 0xFF000000u) == colour;
    return n;
}

// The widget children's object names in the order children() lists them, which is the order they
// were created; the opening test compares the two lists.
const char* const kCreationOrder[] = {
    "CanvasHue", "PWPanelColor2Text", "PWPanelColor1Text", "StaticText6", "StaticText5", "StaticText4",
    "StaticText7", "CanvasSaturation", "CanvasLuminosity", "SliderSaturation", "SliderColor1", "SliderLuminosity",
    "SliderPhi618", "SliderPhi1618", "SliderPhi2618", "PWTitle", "PWHue1Text", "PWHue2Text", "PWHue0618Text",
    "PWHue1618Text", "PWHue2618Text", "PWSaturationText", "PWValueText", "Separator1", "Separator2", "Separator4",
    "Separator3", "SliderColor2", "RGBColor1", "RGBColor2", "RGBColor618", "RGBColor382", "RGBColor1618",
    "RGBColor2618", "Canvas1", "CopyPaletteBttn", "RGB1R", "RGB1G", "RGB1B", "RGB1VR", "RGB1VG", "RGB1VB",
    "UpdateColorBttn", "CanvasColorSelect1", "RGB1G2", "RGB1B2", "RGB2VR", "RGB2VG", "RGB2VB", "RGB1R2",
    "CanvasColorSelect2", "PWColor1Text", "PWColor2Text", "PWCanvasHue", "PWCanvasHSV", "PWCanvasInverse",
    "Hue2SliderValue", "Hue1SliderValue", "ValueSliderValue", "SaturationSliderValue", "SavePaletteBttn",
    "PWHue0382Text", "SliderPhi382", "HelpPaletteBttn", "Separator5", "Separator6"};

} // namespace

TEST_F(PaletteTest, OpensAtItsPlaceWithItsDesignAndHidesTheOverlay)
{
    // Set before Instance(), so the window opens at (150, 160).
    ControlModule::PositionPWLeft = 150;
    ControlModule::PositionPWTop = 160;
    // The overlay is shown before the palette exists, so it being hidden afterwards shows that
    // opening hid it.
    ASSERT_TRUE(ControlModule::o->Visible());
    PaletteWindow* pw = PaletteWindow::Instance();
    EXPECT_EQ(PaletteWindow::Instance(), pw); // one instance
    EXPECT_TRUE(pw->isVisible());              // made shown
    EXPECT_EQ(pw->pos(), QPoint(150, 160));
    EXPECT_FALSE(ControlModule::o->Visible());
    EXPECT_FALSE(ControlModule::VisibleStatusPW); // opening does not change it
    EXPECT_EQ(pw->windowTitle(), "Quorvane Color Palette Creator");
    EXPECT_EQ(pw->size(), QSize(1020, 395));
    // Equal minimum and maximum sizes fix the window at 1020 by 395.
    EXPECT_EQ(pw->minimumSize(), pw->maximumSize()); // not resizable
    EXPECT_FALSE(pw->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(pw->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(unhandled.empty());

    // The 66 controls in their creation order, each under its name.
    QStringList names;
    // Only direct children are listed, and any that are not widgets are skipped.
    for (QObject* child : pw->children())
        if (child->isWidgetType())
            names << child->objectName();
    QStringList expected;
    for (const char* n : kCreationOrder)
        expected << QString::fromLatin1(n);
    EXPECT_EQ(names, expected);

    // Design-time inputs; the open event has moved the derived sliders off 128.
    EXPECT_EQ(pw->SliderColor1->value(), 38);
    EXPECT_EQ(pw->SliderColor2->value(), 38);
    EXPECT_EQ(pw->SliderSaturation->value(), 460);
    EXPECT_EQ(pw->SliderLuminosity->value(), 460);
    EXPECT_EQ(pw->SliderColor1->maximum(), 255);
    EXPECT_EQ(pw->SliderSaturation->maximum(), 511);
    EXPECT_TRUE(pw->SliderColor1->hasTracking());
    // The four derived sliders are read-only displays: disabled, out of the tab chain, on a 0 to
    // 255 scale.
    for (QSlider* s : {pw->SliderPhi382, pw->SliderPhi618, pw->SliderPhi1618, pw->SliderPhi2618}) {
        EXPECT_EQ(s->value(), 37) << s->objectName().toStdString(); // hue 1 read back, 37.98, cut
        EXPECT_FALSE(s->isEnabled());
        EXPECT_EQ(s->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(s->maximum(), 255);
    }
    // 38/255 = 0.149 to three decimals.
    for (QLabel* l : {pw->Hue1SliderValue, pw->Hue2SliderValue})
        EXPECT_EQ(l->text(), "0.149");
    // 460/511 = 0.9002, shown as "0.900".
    for (QLabel* l : {pw->SaturationSliderValue, pw->ValueSliderValue})
        EXPECT_EQ(l->text(), "0.900");
    // Both hues alike: all six rows show colour 1's numbers.
    for (QLabel* l : {pw->RGBColor1, pw->RGBColor2, pw->RGBColor382, pw->RGBColor618, pw->RGBColor1618,
                      pw->RGBColor2618})
        EXPECT_EQ(l->text(), "230 208 023") << l->objectName().toStdString();
    for (QLineEdit* f : {pw->RGB1VR, pw->RGB1VG, pw->RGB1VB, pw->RGB2VR, pw->RGB2VG, pw->RGB2VB})
        EXPECT_TRUE(f->text().isEmpty());
    // The pictures exist once the window has opened, at the sizes of their canvases.
    ASSERT_TRUE(pw->Picture1 && pw->PictureSaturation && pw->PictureLuminosity);
    EXPECT_EQ(pw->Picture1->size(), QSize(314, 320));
    EXPECT_EQ(pw->PictureSaturation->size(), QSize(512, 25));
    EXPECT_EQ(pw->PictureLuminosity->size(), QSize(512, 25));

    // Design-time tooltips until a language table writes its own.
    EXPECT_EQ(pw->CanvasColorSelect1->toolTip(), "This color is based on the RGB values entered for Color 1");
    EXPECT_TRUE(pw->CanvasColorSelect2->toolTip().contains("for Color 2.  The middle color"));
    // The tooltip keeps its trailing carriage returns as written at design time.
    EXPECT_TRUE(pw->Canvas1->toolTip().endsWith("to the Grid.\r\r\r"));
    EXPECT_EQ(pw->HelpPaletteBttn->toolTip(), "Instructions for using the Quorvane Color Palatte Creator");
    EXPECT_EQ(pw->PWHue0382Text->toolTip(), pw->SliderPhi382->toolTip());
    EXPECT_TRUE(pw->SliderPhi2618->toolTip().endsWith("cannot be moved by the user."));
    EXPECT_EQ(pw->StaticText6->text(), "0.382 of 1:2");

    // Tab order: the four input sliders, the six fields, the four buttons.
    const QStringList tabOrder = {"SliderColor1", "SliderColor2", "SliderSaturation", "SliderLuminosity",
                                  "RGB1VR",       "RGB1VG",       "RGB1VB",           "RGB2VR",
                                  "RGB2VG",       "RGB2VB",       "UpdateColorBttn",  "CopyPaletteBttn",
                                  "SavePaletteBttn", "HelpPaletteBttn"};
    // Walks the focus chain from the first slider and skips widgets without tab focus or that are
    // disabled, so labels and the four derived sliders never appear.
    QWidget* w = pw->SliderColor1;
    for (int k = 1; k < tabOrder.size(); ++k) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled());
        EXPECT_EQ(w->objectName(), tabOrder[k]);
    }
}

TEST_F(PaletteTest, CanvasesShowThePicturesThatTheComputationLeft)
{
    PaletteWindow* pw = PaletteWindow::Instance();
    // Both images are converted to RGB32, so only pixel values are compared, not formats.
    EXPECT_EQ(pw->Canvas1->grab().toImage().convertToFormat(QImage::Format_RGB32),
              pw->Picture1->convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(pw->CanvasSaturation->grab().toImage().convertToFormat(QImage::Format_RGB32),
              pw->PictureSaturation->convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(shownAt(pw->CanvasLuminosity, 511, 10), pw->PictureLuminosity->pixel(511, 10));
    EXPECT_EQ(shownAt(pw->CanvasHue, 0, 30), qRgb(255, 0, 0));
    EXPECT_EQ(shownAt(pw->CanvasHue, 200, 0), qRgb(255, 255, 255));

    // Strips in hue 1: saturation across at the value slider's level, and the reverse.
    const double hue1 = palette::ReadBack(palette::HSV(38 / 255.0, 460 / 511.0, 460 / 511.0)).h;
    // The saturation strip runs from 0 at x = 0 to 1 at x = 511 at value 460/511; the luminosity
    // strip runs value from 0 to 1 at saturation 460/511.
    EXPECT_EQ(pw->PictureSaturation->pixel(0, 0), palette::HSV(hue1, 0, 460 / 511.0));
    EXPECT_EQ(pw->PictureSaturation->pixel(511, 24), palette::HSV(hue1, 1, 460 / 511.0));
    EXPECT_EQ(pw->PictureLuminosity->pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(pw->PictureLuminosity->pixel(511, 0), palette::HSV(hue1, 460 / 511.0, 1));
}

TEST_F(PaletteTest, SlidersRecomputeThePaletteAndWriteTheirReadOuts)
{
    PaletteWindow* pw = PaletteWindow::Instance();
    // A copy is kept so the change after the sliders move can be seen.
    const QImage before = *pw->Picture1;
    qv::SetValue(pw->SliderSaturation, 511);
    EXPECT_EQ(pw->SaturationSliderValue->text(), "1.000");
    qv::SetValue(pw->SliderSaturation, 0);
    EXPECT_EQ(pw->SaturationSliderValue->text(), "0.000");
    // Saturation 0 gives a grey: 460/511 × 255 ≈ 229.5, shown as 230.
    EXPECT_EQ(pw->RGBColor1->text(), "230 230 230"); // a grey at value 460/511
    EXPECT_NE(*pw->Picture1, before);

    // A drag by the user goes through the same handler.
    pw->SliderColor1->setValue(0);
    pw->SliderSaturation->setValue(511);
    pw->SliderLuminosity->setValue(511);
    // 85/255 = 0.333, the hue of green.
    pw->SliderColor2->setValue(85);
    EXPECT_EQ(pw->Hue1SliderValue->text(), "0.000");
    EXPECT_EQ(pw->Hue2SliderValue->text(), "0.333");
    EXPECT_EQ(pw->ValueSliderValue->text(), "1.000");
    EXPECT_EQ(pw->RGBColor1->text(), "255 000 000");
    EXPECT_EQ(pw->RGBColor2->text(), "000 255 000");
    // Red and green: the derived hues at 0.382, 0.618, 1.618 and 2.618 of a third.
    EXPECT_EQ(sliderValue(pw, "SliderPhi382"), 32);
    EXPECT_EQ(sliderValue(pw, "SliderPhi618"), 52);
    EXPECT_EQ(sliderValue(pw, "SliderPhi1618"), 137);
    EXPECT_EQ(sliderValue(pw, "SliderPhi2618"), 222);
    // The expected text comes from ReadoutText on the same HSV colour, so the row's formatting is
    // checked as well.
    EXPECT_EQ(pw->RGBColor382->text(), palette::ReadoutText(palette::HSV(0.382 / 3, 1, 1)));
    EXPECT_EQ(pw->Picture1->pixel(5, 5), qRgb(255, 0, 0));      // row 1, pure hue
    EXPECT_EQ(pw->Picture1->pixel(5, 59), qRgb(0, 255, 0));     // row 2
    EXPECT_EQ(pw->Picture1->pixel(180, 5), qRgb(0, 255, 255));  // inverse of red
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(PaletteTest, UpdateBoundsTheFieldsAndMovesTheSliders)
{
    PaletteWindow* pw = PaletteWindow::Instance();
    // Sets the text directly rather than by key presses.
    auto type = [](QLineEdit* f, const char* text) { f->setText(QString::fromLatin1(text)); };

    // Empty fields stay empty and count as black.
    pw->UpdateColorBttn->click();
    for (QLineEdit* f : {pw->RGB1VR, pw->RGB1VG, pw->RGB1VB, pw->RGB2VR, pw->RGB2VG, pw->RGB2VB})
        EXPECT_TRUE(f->text().isEmpty());
    // Black has hue, saturation and value 0, so every slider goes to 0.
    EXPECT_EQ(pw->SliderColor1->value(), 0);
    EXPECT_EQ(pw->SliderColor2->value(), 0);
    EXPECT_EQ(pw->SliderSaturation->value(), 0);
    EXPECT_EQ(pw->SliderLuminosity->value(), 0);
    EXPECT_EQ(pw->ValueSliderValue->text(), "0.000");
    EXPECT_EQ(shownAt(pw->CanvasColorSelect1, 30, 8), qRgb(0, 0, 0));
    EXPECT_EQ(shownAt(pw->CanvasColorSelect2, 30, 8), qRgb(0, 0, 0));
    EXPECT_EQ(shownAt(pw->CanvasColorSelect2, 50, 8), qRgb(0, 0, 0)); // black in all thirds

    // Out of range and not a number: bounded or left as typed; colour 2 gives only its hue.
    type(pw->RGB1VR, "300");
    type(pw->RGB1VG, "-20");
    type(pw->RGB1VB, "abc");
    type(pw->RGB2VR, "0");
    type(pw->RGB2VG, "255");
    type(pw->RGB2VB, "0");
    pw->UpdateColorBttn->click();
    EXPECT_EQ(pw->RGB1VR->text(), "255");
    EXPECT_EQ(pw->RGB1VG->text(), "0");
    EXPECT_EQ(pw->RGB1VB->text(), "abc");
    EXPECT_EQ(pw->ColorSelect1, qRgb(255, 0, 0));
    EXPECT_EQ(pw->ColorSelect2, qRgb(0, 255, 0));
    EXPECT_EQ(pw->SliderColor1->value(), 0);
    EXPECT_EQ(pw->SliderSaturation->value(), 511);
    EXPECT_EQ(pw->SliderLuminosity->value(), 511);
    EXPECT_EQ(pw->SliderColor2->value(), 85);
    EXPECT_EQ(pw->RGBColor1->text(), "255 000 000"); // the palette followed the sliders
    EXPECT_EQ(pw->Hue2SliderValue->text(), "0.333");

    // Colour 2's preview in thirds: as typed, its pure hue, then with colour 1's levels.
    type(pw->RGB1VR, "128");
    type(pw->RGB1VG, "64");
    type(pw->RGB1VB, "64");
    type(pw->RGB2VR, "0");
    type(pw->RGB2VG, "100");
    type(pw->RGB2VB, "0");
    pw->UpdateColorBttn->click();
    EXPECT_EQ(rgb(shownAt(pw->CanvasColorSelect2, 5, 8)), "(0,100,0)");
    EXPECT_EQ(rgb(shownAt(pw->CanvasColorSelect2, 25, 8)), "(0,255,0)");
    EXPECT_EQ(rgb(shownAt(pw->CanvasColorSelect2, 45, 8)), "(64,128,64)");
    EXPECT_EQ(pw->SliderSaturation->value(), 255); // 0.5 x 511, cut
    EXPECT_EQ(pw->SliderLuminosity->value(), 256); // 128/255 x 511 = 256.5, cut

    // A fraction stays as typed and counts by its whole part.
    type(pw->RGB1VR, "12.7");
    type(pw->RGB1VG, "0");
    type(pw->RGB1VB, "0");
    pw->UpdateColorBttn->click();
    EXPECT_EQ(pw->RGB1VR->text(), "12.7");
    EXPECT_EQ(pw->ColorSelect1, qRgb(12, 0, 0));

    // The colour-1 preview follows the fields at once; colour 2's keeps the last Update.
    type(pw->RGB1VR, "0");
    type(pw->RGB1VB, "255");
    type(pw->RGB2VG, "7");
    EXPECT_EQ(rgb(shownAt(pw->CanvasColorSelect1, 30, 8)), "(0,0,255)");
    EXPECT_EQ(rgb(shownAt(pw->CanvasColorSelect2, 5, 8)), "(0,100,0)");
    EXPECT_EQ(pw->ColorSelect1, qRgb(12, 0, 0));
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(PaletteTest, ClickingATileMakesItTheGridColourReportsAndCopiesIt)
{
    // English is applied for the wording of the first message.
    LanguageModule::LanguageEnglish();
    PaletteWindow* pw = PaletteWindow::Instance();
    qv::SetValue(pw->SliderColor1, 0);
    qv::SetValue(pw->SliderSaturation, 511);
    qv::SetValue(pw->SliderLuminosity, 511);
    // The clipboard is seeded so the test can tell that it changed only after the message was
    // shown.
    QGuiApplication::clipboard()->setText("before");
    // The grid starts blue, so the old colour differs from the red picked below.
    Overlay().SetGridColor(qRgb(0, 0, 255));
    const QRgb oldColour = ControlModule::GridColor;

    QTest::mouseClick(pw->Canvas1, Qt::LeftButton, {}, QPoint(10, 10)); // row 1, pure hue
    EXPECT_EQ(ControlModule::GridColor, qRgb(255, 0, 0));
    EXPECT_EQ(ControlModule::GridColorHold, qRgb(255, 0, 0));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], "Grid color set to RGB 255 000 000 / 0FFFF and copied to clipboard");
    EXPECT_EQ(dialogs.clipboardDuringMessage[0], "before"); // copied only after the message
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "255 000 000 / 0FFFF ");
    // The overlay was redrawn in the new colour, and the control window's swatch shows it.
    EXPECT_GT(countColour(*ControlModule::p, qRgb(255, 0, 0)), 0);
    EXPECT_EQ(countColour(*ControlModule::p, oldColour), 0);
    ControlWindow* cw = ControlWindow::Existing();
    ASSERT_NE(cw, nullptr);
    // Samples the middle of the control window's swatch.
    EXPECT_EQ(shownAt(cw->CWColor, cw->CWColor->width() / 2, cw->CWColor->height() / 2), qRgb(255, 0, 0));

    // A tint tile: its own numbers; the built-in word before any table ran.
    LanguageModule::RestoreDefaultWords();
    // x = 60 falls on the tint 1 of red tile, whose own numbers are reported and copied.
    QTest::mouseClick(pw->Canvas1, Qt::LeftButton, {}, QPoint(60, 10)); // tint 1 of red
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[1],
              "Grid color set to RGB / HSV: 255 097 097 / 09EFF and copied to clipboard");
    EXPECT_EQ(ControlModule::GridColor, qRgb(255, 97, 97));
    EXPECT_FALSE(pw->Canvas1_MouseDown(20, 20)); // the canvas keeps nothing of the press
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(PaletteTest, CopyLeavesThePalettePictureAndAnEmptyText)
{
    PaletteWindow* pw = PaletteWindow::Instance();
    QGuiApplication::clipboard()->setText("something");
    pw->CopyPaletteBttn->click();
    ASSERT_TRUE(ControlModule::PalettePic);
    const QImage pic = *ControlModule::PalettePic;
    // 314 by 355: the 314 by 320 palette with a 35-pixel header above it.
    EXPECT_EQ(pic.size(), QSize(314, 355));
    EXPECT_EQ(pic.copy(0, 35, 314, 320), *pw->Picture1); // the same palette below the header
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasImage());
    // The clipboard holds only the image; its text is empty.
    EXPECT_EQ(data->text(), QString());
    // Converted to ARGB32 before comparing with the stored picture.
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_ARGB32), pic);

    // Each copy renders anew; with nothing moved the pixels are the same.
    const auto first = ControlModule::PalettePic;
    pw->CopyPaletteBttn_Action();
    EXPECT_NE(ControlModule::PalettePic, first);
    EXPECT_EQ(*ControlModule::PalettePic, pic);
    // The header follows the read-outs of the moment.
    qv::SetValue(pw->SliderColor1, 200);
    pw->CopyPaletteBttn_Action();
    EXPECT_NE(ControlModule::PalettePic->copy(0, 0, 314, 35), pic.copy(0, 0, 314, 35));
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(PaletteTest, SaveWritesTheFormatTheNameAsksFor)
{
    PaletteWindow* pw = PaletteWindow::Instance();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each case gives the name answered to the dialog, the file expected on disk, the format
    // QImageReader should report and whether the pixels must match exactly; JPEG is lossy, so its
    // pixels are not compared.
    struct Case {
        const char* name;
        const char* written;
        const char* format;
        bool exact;
    } cases[] = {
        {"a.PNG", "a.PNG", "png", true},   {"b.jpg", "b.jpg", "jpeg", false}, {"c.jpeg", "c.jpeg", "jpeg", false},
        {"d.bmp", "d.bmp", "bmp", true},   {"e.tif", "e.tif", "tiff", true},  {"f.tiff", "f.tiff", "tiff", true},
        {"g.gif", "g.gif", "gif", true},   {"h", "h.png", "png", true},       {"i.txt", "i.txt.png", "png", true},
    };
    for (const Case& c : cases) {
        dialogs.saveAnswer = dir.filePath(QString::fromLatin1(c.name));
        pw->SavePaletteBttn->click();
        const QString path = dir.filePath(QString::fromLatin1(c.written));
        // format() gives the format the reader recognises in the written file.
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), QByteArray(c.format)) << c.name;
        const QImage back = reader.read();
        EXPECT_EQ(back.size(), QSize(314, 355)) << c.name;
        if (c.exact) {
            EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32),
                      ControlModule::PalettePic->convertToFormat(QImage::Format_RGB32))
                << c.name;
        }
    }
    // These are from the last save call, so they hold the title, suggested name and filter it was
    // asked with.
    EXPECT_EQ(dialogs.saveTitle, "Save Image File");
    EXPECT_EQ(dialogs.saveSuggested, "untitled.png");
    for (const char* ending : {"*.png", "*.jpg", "*.bmp"})
        EXPECT_TRUE(dialogs.saveFilter.contains(QLatin1String(ending))) << ending;
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // Cancelled: nothing written, nothing said.
    const int files = int(QDir(dir.path()).entryList(QDir::Files).size());
    // An empty answer is how the dialog reports a cancel.
    dialogs.saveAnswer.clear();
    pw->SavePaletteBttn_Action();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), files);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // A file that cannot be written is reported, never passed over in silence.
    for (const char* name : {"missing/p.png", "missing/p.gif"}) {
        dialogs.saveAnswer = dir.filePath(QString::fromLatin1(name));
        pw->SavePaletteBttn_Action();
    }
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(dialogs.messages[0].startsWith("The palette could not be saved as"));
    EXPECT_TRUE(unhandled.empty());
}
