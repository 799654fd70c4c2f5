#include "OverlayTest.h"

#include "localisation/LanguageModule.h"
#include "overlay/ImageOutput.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace ControlModule;

namespace {

// A picture with four coloured quarters, so that a file read back shows whether the
// whole picture arrived the right way round.
QImage quarters(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, x < w / 2 ? (y < h / 2 ? qRgb(220, 30, 30) : qRgb(30, 200, 40))
                                           : (y < h / 2 ? qRgb(30, 40, 210) : qRgb(240, 240, 240)));
    return image;
}

bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

class ImageOutput : public OverlayTest {
protected:
    void SetUp() override
    {
        OverlayTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        BorderType = LanguageModule::WordDarkOnly;
        overlay().RedrawGrid();
        // The fed screen: what lies under the overlay. It records what the overlay showed
        // at the moment of the capture.
        platform::SetScreenshotForTest([this](int x, int y, int w, int h) {
            ++captures;
            asked = QRect(x, y, w, h);
            typeDuringCapture = BorderType;
            bandMaskDuringCapture = MaskGrey(5, 15);
            if (failCapture)
                return QImage();
            if (throwOnCapture)
                throw std::runtime_error("screen went away");
            return screen;
        });
    }

    QTemporaryDir dir;
    QImage screen = quarters(64, 40);
    int captures = 0;
    QRect asked;
    QString typeDuringCapture;
    int bandMaskDuringCapture = -1;
    bool failCapture = false;
    bool throwOnCapture = false;

    // The frame was off while the screen was read and is back on now.
    void expectFrameOffDuringCaptureAndRestored()
    {
        EXPECT_EQ(typeDuringCapture, LanguageModule::WordNoBorder);
        EXPECT_EQ(bandMaskDuringCapture, 255); // no band drawn: see-through
        EXPECT_EQ(BorderType, LanguageModule::WordDarkOnly);
        EXPECT_EQ(MaskGrey(5, 15), 136); // the dark band is drawn again
    }
};

TEST_F(ImageOutput, CaptureRectangleFollowsTheScreenScaleAndTheScalingSetting)
{
    struct Case {
        double screenScale, scaling;
        int left, top;
        QRect expected;
    };
    const Case cases[] = {
        {2.0, 1.0, 100, 50, QRect(200, 100, 696, 448)},
        {1.0, 1.25, 101, 50, QRect(126, 63, 435, 280)}, // 126.25 -> 126, 62.5 -> 63
        {1.5, 1.1, 0, 0, QRect(0, 0, 574, 370)},        // 574.2, 369.6
    };
    Shape(0, 348, 224);
    for (const Case& c : cases) {
        platform::SetMainScreenScaleForTest(c.screenScale);
        ScreenScaling = c.scaling;
        overlay().Move(c.left, c.top);
        overlay().ImageScrape();
        EXPECT_EQ(QRect(int(ImageX), int(ImageY), int(ImageW), int(ImageH)), c.expected) << c.screenScale << " " << c.scaling;
    }
    // The capture uses the program's overlay size, not the window's own.
    platform::SetMainScreenScaleForTest(1.0);
    ScreenScaling = 1.0;
    OverlayWidth = 100;
    overlay().ImageScrape();
    EXPECT_EQ(ImageW, 100);
}

TEST_F(ImageOutput, FileNameEndingChoosesTheFormat)
{
    struct Case {
        const char* name;
        const char* written; // the file that must appear
        const char* format;  // as QImageReader reads it back
        int tolerance;
    };
    const Case cases[] = {
        {"grid.png", "grid.png", "png", 0},     {"grid.PNG", "grid.PNG", "png", 0},
        {"grid.jpg", "grid.jpg", "jpeg", 40},   {"grid.JPEG", "grid.JPEG", "jpeg", 40},
        {"grid.bmp", "grid.bmp", "bmp", 0},     {"grid.tif", "grid.tif", "tiff", 0},
        {"grid.Tiff", "grid.Tiff", "tiff", 0},  {"grid.gif", "grid.gif", "gif", 0},
        {"grid", "grid.png", "png", 0},         {"notes.txt", "notes.txt.png", "png", 0},
    };
    for (const Case& c : cases) {
        dialogs.saveAnswer = dir.filePath(QString::fromLatin1(c.name));
        overlay().ImageSave();
        const QString path = dir.filePath(QString::fromLatin1(c.written));
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true); // what the bytes are, not what the name says
        EXPECT_EQ(reader.format(), QByteArray(c.format)) << c.name;
        const QImage back = reader.read();
        ASSERT_FALSE(back.isNull()) << c.name << ": " << reader.errorString().toStdString();
        EXPECT_EQ(back.size(), screen.size()) << c.name;
        for (const QPoint at : {QPoint(5, 5), QPoint(60, 5), QPoint(5, 35), QPoint(60, 35)})
            EXPECT_TRUE(near(back.pixel(at), screen.pixel(at), c.tolerance)) << c.name << " at " << at.x() << "," << at.y();
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    expectFrameOffDuringCaptureAndRestored();
}

TEST_F(ImageOutput, SaveTakesThePictureBeforeTheDialogAndRestoresTheFrameWhenCancelled)
{
    dialogs.saveAnswer.clear();
    overlay().ImageSave();
    EXPECT_EQ(captures, 1);
    EXPECT_EQ(dialogs.saveCalls, 1);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    expectFrameOffDuringCaptureAndRestored();
}

TEST_F(ImageOutput, EveryFailureIsReported)
{
    // A folder that does not exist, for each kind of writer.
    for (const char* name : {"missing/grid.png", "missing/grid.gif", "missing/grid.tif"}) {
        dialogs.messages.clear();
        dialogs.saveAnswer = dir.filePath(QString::fromLatin1(name));
        overlay().ImageSave();
        ASSERT_EQ(dialogs.messages.size(), 1) << name;
        EXPECT_TRUE(dialogs.messages[0].contains(dialogs.saveAnswer)) << dialogs.messages[0].toStdString();
        EXPECT_EQ(BorderType, LanguageModule::WordDarkOnly);
    }

    // A screen that cannot be read: no dialog, a message, the frame back.
    failCapture = true;
    dialogs.messages.clear();
    dialogs.saveCalls = 0;
    overlay().ImageSave();
    EXPECT_EQ(dialogs.saveCalls, 0);
    overlay().ImageCopy();
    overlay().ImagePrint();
    EXPECT_EQ(dialogs.messages.size(), 3);
    expectFrameOffDuringCaptureAndRestored();
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(ImageOutput, FrameComesBackWhenTheCaptureRaisesAnError)
{
    throwOnCapture = true;
    const std::function<void()> commands[] = {[&] { overlay().ImageSave(); }, [&] { overlay().ImageCopy(); },
                                              [&] { overlay().ImagePrint(); }};
    for (const auto& command : commands) {
        typeDuringCapture.clear();
        EXPECT_THROW(command(), std::runtime_error);
        expectFrameOffDuringCaptureAndRestored();
    }
}

TEST_F(ImageOutput, CopyPutsThePictureAndNoTextOnTheClipboard)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("old text"));
    overlay().ImageCopy();
    const QMimeData* data = clipboard->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->hasText());
    ASSERT_TRUE(data->hasImage());
    EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32), screen);
    expectFrameOffDuringCaptureAndRestored();
}

namespace {
// The page boxes of a PDF file as (width, height) in points.
QList<QSizeF> pageSizes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLatin1(file.readAll());
    QList<QSizeF> sizes;
    static const QRegularExpression box(QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])"));
    for (auto it = box.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        sizes << QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
    }
    return sizes;
}
} // namespace

TEST_F(ImageOutput, PrintSetsOrientationAndResolutionFromTheOverlaysSize)
{
    struct Case {
        int width, height;
        int resolution;
        bool landscape;
    };
    const Case cases[] = {
        {600, 300, 100, true},   // 92.3 raised to 100
        {1300, 400, 200, true},
        {2000, 500, 300, true},  // 307.7 held at 300
        {1000, 600, 153, true},  // 153.8 cut
        {300, 500, 100, false},  // taller than wide: left as the setup has it
        {400, 400, 100, false},  // square: not switched
    };
    int n = 0;
    for (const Case& c : cases) {
        Shape(0, c.width, c.height);
        dialogs.pdfPath = dir.filePath(QStringLiteral("page%1.pdf").arg(++n));
        overlay().ImagePrint();
        EXPECT_EQ(dialogs.printerResolution, c.resolution) << c.width;
        EXPECT_EQ(dialogs.printerOrientation == QPageLayout::Landscape, c.landscape) << c.width;
        const QList<QSizeF> pages = pageSizes(dialogs.pdfPath);
        ASSERT_EQ(pages.size(), 1) << c.width;
        EXPECT_EQ(pages[0].width() > pages[0].height(), c.landscape) << c.width;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
    expectFrameOffDuringCaptureAndRestored();
}

namespace {
// The drawing commands of a PDF file: its compressed streams, unpacked, one after another.
QString pdfDrawing(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pdf = file.readAll();
    QString text;
    for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at + 1)) {
        if (at >= 3 && pdf.mid(at - 3, 3) == "end")
            continue;
        const qsizetype dictionary = pdf.lastIndexOf(" obj", at);
        if (!pdf.mid(dictionary, at - dictionary).contains("/FlateDecode"))
            continue;
        const qsizetype start = at + 7;
        const qsizetype end = pdf.indexOf("endstream", start);
        if (end < 0)
            break;
        // qUncompress wants the size up front; it grows its buffer when the guess is short.
        QByteArray packed("\x00\x01\x00\x00", 4);
        packed += pdf.mid(start, end - start);
        text += QString::fromLatin1(qUncompress(packed));
    }
    return text;
}
} // namespace

TEST_F(ImageOutput, PrintDrawsThePictureAtItsOwnSizeFromThePageOrigin)
{
    // At r dots per inch one pixel of the page is 72 / r points: the page's scale gives r
    // back, and the one image is drawn w by h pixels from the printable area's origin.
    struct Case {
        int overlayWidth, resolution;
    };
    for (const Case c : {Case{1300, 200}, Case{1000, 153}}) {
        Shape(0, c.overlayWidth, 400);
        screen = quarters(400, 100);
        dialogs.pdfPath = dir.filePath(QStringLiteral("drawn%1.pdf").arg(c.overlayWidth));
        overlay().ImagePrint();
        const QString drawing = pdfDrawing(dialogs.pdfPath);
        static const QRegularExpression pageScale(QStringLiteral(R"(([\d.]+) 0 0 -([\d.]+) [\d.]+ [\d.]+ cm)"));
        const auto scale = pageScale.match(drawing);
        ASSERT_TRUE(scale.hasMatch()) << drawing.left(400).toStdString();
        EXPECT_NEAR(72.0 / scale.captured(1).toDouble(), c.resolution, 0.01);
        static const QRegularExpression image(QStringLiteral(R"((\d+) 0 0 -(\d+) 0 (\d+) cm /Im)"));
        const auto placed = image.match(drawing);
        ASSERT_TRUE(placed.hasMatch()) << drawing.left(400).toStdString();
        EXPECT_EQ(placed.captured(1).toInt(), 400);
        EXPECT_EQ(placed.captured(2).toInt(), 100);
        EXPECT_EQ(placed.captured(3).toInt(), 100); // top at 0: the flipped image ends at its height
    }
}

TEST_F(ImageOutput, PrintCancelledInEitherDialogPrintsNothing)
{
    for (const int which : {0, 1}) {
        dialogs.pageSetupAnswer = which != 0;
        dialogs.printAnswer = false;
        dialogs.pdfPath = dir.filePath(QStringLiteral("never%1.pdf").arg(which));
        overlay().ImagePrint();
        EXPECT_FALSE(QFile::exists(dialogs.pdfPath));
        expectFrameOffDuringCaptureAndRestored();
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}
