#pragma once
#include <QImage>
#include <QRect>
#include <QString>

// Helpers of the display tests.

// Lets the event loop run for a while, so that windows map, paint and the compositing
// manager shows the result.
void SettleEvents(int ms);

// A picture of a screen rectangle; kept as <QV_SHOT_DIR>/<name>.png when that variable
// names a folder, so that a person can look at it.
QImage GrabScreen(const QRect& area, const QString& name);

// How many different colours a picture holds.
int CountColours(const QImage& image);
