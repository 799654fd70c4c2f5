// Capturing the screen under the grid: save, copy, print.
#include "overlay/ImageOutput.h"

#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "platform/GifWriter.h"
#include "platform/Seams.h"
#include "util/Fault.h"
#include "util/Numbers.h"
#include "util/Text.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>

using namespace ControlModule;

namespace qv {

ImageTarget ImageTargetFor(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    struct Ending {
        const char* ending;
        const char* format;
    };
    static const Ending endings[] = {{"png", "png"},  {"jpg", "jpeg"}, {"jpeg", "jpeg"}, {"bmp", "bmp"},
                                     {"tif", "tiff"}, {"tiff", "tiff"}, {"gif", "gif"}};
    for (const Ending& e : endings)
        if (SameText(suffix, QLatin1String(e.ending)))
            return {path, e.format};
    return {path.endsWith(QLatin1Char('.')) ? path + QStringLiteral("png") : path + QStringLiteral(".png"), "png"};
}

bool WriteImageFile(const QImage& image, const QString& path, QString* error, QString* written)
{
    const ImageTarget target = ImageTargetFor(path);
    if (written)
        *written = target.path;
    QString why;
    bool ok = false;
    if (image.isNull()) {
        why = QStringLiteral("There is no picture to write.");
    } else if (target.format == "gif") {
        // Qt reads GIF but cannot write it.
        ok = platform::WriteGif(image, target.path, &why);
    } else {
        // Written aside and moved into place, so a failed save leaves an existing file whole.
        QSaveFile file(target.path);
        if (!file.open(QIODevice::WriteOnly)) {
            why = file.errorString();
        } else {
            QImageWriter writer(&file, target.format);
            if (!writer.write(image)) {
                why = writer.errorString();
                file.cancelWriting();
            } else if (!file.commit()) {
                why = file.errorString();
            } else {
                ok = true;
            }
        }
    }
    if (!ok && error)
        *error = why;
    return ok;
}

int PrintResolution(int overlayWidth)
{
    const double r = std::max(100.0, std::min(300.0, double(overlayWidth) / 6.5));
    return int(TruncClamped(r, 100, 300));
}

} // namespace qv

namespace {

// Keeps the overlay's frame (grab band and edge outline) off for a capture and puts the
// border type back however the command ends, an error or a cancelled dialog included.
class FrameOff {
public:
    explicit FrameOff(MyOverlay& overlay) : m_overlay(overlay), m_kept(BorderType)
    {
        BorderType = LanguageModule::WordNoBorder;
    }
    FrameOff(const FrameOff&) = delete;
    FrameOff& operator=(const FrameOff&) = delete;

    // The normal end: restore and redraw; a failing redraw goes on to the caller.
    void Restore()
    {
        if (!m_active)
            return;
        m_active = false;
        BorderType = m_kept;
        m_overlay.RedrawGrid();
    }

    ~FrameOff()
    {
        if (!m_active)
            return;
        BorderType = m_kept;
        try {
            m_overlay.RedrawGrid();
        } catch (...) {
            // Already unwinding from the command's own error, which is the one to report.
        }
    }

private:
    MyOverlay& m_overlay;
    QString m_kept;
    bool m_active = true;
};

// The screen under the overlay with the frame off: the rectangle, the redraw without the
// frame, then the screenshot. A null picture when the screen could not be read.
QImage captureWithoutFrame(MyOverlay& overlay)
{
    overlay.ImageScrape();
    overlay.RedrawGrid(); // the caller's FrameOff has set the no-frame border type
    return platform::ScreenshotRect(int(ImageX), int(ImageY), int(ImageW), int(ImageH));
}

const QString kNoCapture = QStringLiteral("The screen under the grid could not be captured.");

} // namespace

void MyOverlay::ImageScrape()
{
    // In device pixels: the main screen's scale, corrected by the user's screen scaling.
    const double f = platform::MainScreenScale() * ScreenScaling;
    constexpr Integer limit = 1'000'000'000;
    ImageX = qv::RoundClamped(double(Left()) * f, -limit, limit);
    ImageY = qv::RoundClamped(double(Top()) * f, -limit, limit);
    ImageW = qv::RoundClamped(double(OverlayWidth) * f, -limit, limit);
    ImageH = qv::RoundClamped(double(OverlayHeight) * f, -limit, limit);
}

void MyOverlay::ImageSave()
{
    const QString title = QStringLiteral("Save Image File");
    FrameOff frame(*this);
    // Taken before the dialog opens, so the dialog is never part of the picture.
    const QImage shot = captureWithoutFrame(*this);
    if (shot.isNull()) {
        frame.Restore();
        platform::dialogs().Message(nullptr, title, kNoCapture);
        return;
    }
    const QString chosen = platform::dialogs().SaveFile(
        nullptr, title, QStringLiteral("untitled.png"),
        QStringLiteral("PNG (*.png);;JPEG (*.jpg *.jpeg);;BMP (*.bmp)"));
    if (chosen.isEmpty()) {
        frame.Restore();
        return;
    }
    QString error, written;
    const bool ok = qv::WriteImageFile(shot, chosen, &error, &written);
    frame.Restore();
    if (!ok)
        platform::dialogs().Message(nullptr, title,
                                    QStringLiteral("The image could not be saved as %1: %2").arg(written, error));
}

void MyOverlay::ImageCopy()
{
    QClipboard* clipboard = qv::NilCheck(QGuiApplication::clipboard(), "clipboard");
    clipboard->setText(QString());
    FrameOff frame(*this);
    const QImage shot = captureWithoutFrame(*this);
    if (shot.isNull()) {
        frame.Restore();
        platform::dialogs().Message(nullptr, QStringLiteral("Copy Image"), kNoCapture);
        return;
    }
    // A picture alone: setting it replaces whatever the clipboard held, text included.
    clipboard->setImage(shot);
    frame.Restore();
}

void MyOverlay::ImagePrint()
{
    const QString title = QStringLiteral("Print Image");
    QPrinter printer;
    if (Height() < Width())
        printer.setPageOrientation(QPageLayout::Landscape);
    printer.setResolution(qv::PrintResolution(Width()));

    FrameOff frame(*this);
    const QImage shot = captureWithoutFrame(*this);
    if (shot.isNull()) {
        frame.Restore();
        platform::dialogs().Message(nullptr, title, kNoCapture);
        return;
    }
    if (!platform::dialogs().PageSetup(nullptr, &printer) || !platform::dialogs().Print(nullptr, &printer)) {
        frame.Restore();
        return;
    }
    QPainter painter;
    bool ok = painter.begin(&printer);
    if (ok) {
        const QRect whole(0, 0, shot.width(), shot.height());
        painter.drawImage(whole, shot, whole);
        ok = painter.end();
    }
    frame.Restore();
    if (!ok)
        platform::dialogs().Message(nullptr, title, QStringLiteral("The page could not be printed."));
}
