/*
 * Helpers for the display tests. SettleEvents runs the event loop for a fixed time; GrabScreen
 * copies a rectangle of the primary screen as RGB32 and can save it; CountColours counts the
 * distinct pixel values of an image.
 */
#include "support/Screen.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <set>

void SettleEvents(int ms)
{
    QElapsedTimer clock;
    clock.start();
    // Each pass takes at most 20 ms, so the clock is checked often and the wait overruns `ms` by
    // at most about one pass.
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QImage GrabScreen(const QRect& area, const QString& name)
{
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    const QString dir = qEnvironmentVariable("QV_SHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        shot.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    return shot;
}

int CountColours(const QImage& image)
{
    // RGB32 pixels carry full alpha, so the set counts distinct RGB colours.
    std::set<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}
