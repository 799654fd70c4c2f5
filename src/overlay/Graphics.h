#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>

// A drawing surface on a 32-bit picture that keeps its colour, pen size and text size
// between calls, as the drawing routines expect. Antialiasing is off. A pen of width w
// and height h placed at (x, y) covers x .. x+w-1 and y .. y+h-1: it hangs right and
// down. Text sizes are pixel sizes.
class Graphics {
public:
    explicit Graphics(std::shared_ptr<QImage> image);

    int Width() const;
    int Height() const;

    QRgb ForeColor = 0xFF000000u;
    int64_t PenWidth = 1;
    int64_t PenHeight = 1;
    double TextSize = 12;   // pixels; 0 means the default size
    QString TextFont = QStringLiteral("DejaVu Sans");
    bool Bold = false;

    // Shapes take their coordinates as the drawing code computes them; a value that is
    // not finite or far outside the picture is skipped rather than cast.
    void DrawLine(double x1, double y1, double x2, double y2);
    void FillRect(double x, double y, double width, double height);
    void DrawRect(double x, double y, double width, double height);
    void DrawOval(double x, double y, double width, double height);
    void FillOval(double x, double y, double width, double height);
    // An arc of the oval in the box, angles in degrees counter-clockwise from 3 o'clock.
    void DrawArc(double x, double y, double width, double height, double startDegrees, double spanDegrees);
    void DrawRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight);
    void DrawPolygon(const std::vector<std::pair<double, double>>& points);
    // Text with its baseline at y.
    void DrawString(const QString& text, double x, double y);
    // Text with its first baseline at y that goes on in lines below at its line breaks
    // (CR, LF or CR LF) and, when wrapWidth is above 0, where a line would grow wider
    // than wrapWidth (between words; a word wider than that alone is cut between
    // characters). Lines below the picture are not drawn.
    void DrawString(const QString& text, double x, double y, double wrapWidth);
    double StringWidth(const QString& text) const;
    double TextAscent() const;
    double TextHeight() const;

    QImage& Image() { return *m_image; }

private:
    QFont font() const;
    void plot(int64_t x, int64_t y);
    std::shared_ptr<QImage> m_image;
};
