/*
 * Draws onto a shared QImage with a rectangular pen of PenWidth by PenHeight pixels in ForeColor.
 * Lines and rectangles write pixels straight into the image rows, while curves and text go through
 * a QPainter with antialiasing off. The row writes treat each pixel as one QRgb, so the image is
 * expected to hold 32 bits per pixel. The drawing methods ignore coordinates that are not finite
 * or lie beyond kLimit, and clip to the image. Text is drawn and measured with the font built by
 * font() from TextFont, TextSize and Bold, so widths match what is drawn.
 */
#include "overlay/Graphics.h"

#include "util/Numbers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <limits>

namespace {
// Coordinates beyond this are not drawn: they cannot touch any picture we make.
constexpr double kLimit = 1.0e7;
bool usable(double v) { return std::isfinite(v) && std::fabs(v) < kLimit; }
} // namespace

Graphics::Graphics(std::shared_ptr<QImage> image)
    : m_image(std::move(image))
{
}

// Without an image the size is 0, so every clip range comes out empty.
int Graphics::Width() const { return m_image ? m_image->width() : 0; }
int Graphics::Height() const { return m_image ? m_image->height() : 0; }

QFont Graphics::font() const
{
    QFont f(TextFont);
    // A TextSize of 0 or less falls back to 12 pixels. Other sizes are rounded with a minimum of
    // 1, so 0.4 becomes 1 and 9 stays 9.
    f.setPixelSize(TextSize > 0 ? std::max(1, int(std::lround(TextSize))) : 12);
    f.setBold(Bold);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// Stamps the pen with its top-left corner at (x, y), clipped to the image; negative pen sizes
// count as 0. Example: a 2x2 pen at (-1, 5) gives x0 0 and x1 1, so only column 0 of rows 5 and 6
// is written.
void Graphics::plot(int64_t x, int64_t y)
{
    const int64_t w = std::max<int64_t>(PenWidth, 0);
    const int64_t h = std::max<int64_t>(PenHeight, 0);
    const int64_t x0 = std::max<int64_t>(x, 0);
    const int64_t y0 = std::max<int64_t>(y, 0);
    const int64_t x1 = std::min<int64_t>(x + w, Width());
    const int64_t y1 = std::min<int64_t>(y + h, Height());
    // One detach for the whole stamp, then plain row arithmetic.
    uchar* bits = m_image->bits();
    const qsizetype stride = m_image->bytesPerLine();
    for (int64_t yy = y0; yy < y1; ++yy) {
        QRgb* line = reinterpret_cast<QRgb*>(bits + yy * stride);
        for (int64_t xx = x0; xx < x1; ++xx)
            line[xx] = ForeColor;
    }
}

// The pen's top-left corner follows the line, so a stroke reaches PenWidth-1 pixels right of its
// points and PenHeight-1 pixels below them.
void Graphics::DrawLine(double fx1, double fy1, double fx2, double fy2)
{
    if (!m_image || !usable(fx1) || !usable(fy1) || !usable(fx2) || !usable(fy2))
        return;
    if (PenWidth <= 0 || PenHeight <= 0)
        return;
    int64_t x1 = *qv::TruncToInt(fx1), y1 = *qv::TruncToInt(fy1);
    const int64_t x2 = *qv::TruncToInt(fx2), y2 = *qv::TruncToInt(fy2);
    // One rectangle covers the same pixels as stamping along the line. Example: (10,5) to (3,5)
    // with a 2x1 pen fills x 3, y 5, width 7+2=9, height 1, which is columns 3 to 11.
    if (y1 == y2 || x1 == x2) {
        // Straight lines: one block of pen.
        FillRect(double(std::min(x1, x2)), double(std::min(y1, y2)),
                 double(std::abs(x2 - x1) + PenWidth), double(std::abs(y2 - y1) + PenHeight));
        return;
    }
    // Bresenham, stamping the pen at every point.
    const int64_t dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int64_t dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int64_t err = dx + dy;
    for (;;) {
        plot(x1, y1);
        if (x1 == x2 && y1 == y2)
            break;
        const int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

void Graphics::FillRect(double fx, double fy, double fw, double fh)
{
    if (!m_image || !usable(fx) || !usable(fy) || !usable(fw) || !usable(fh))
        return;
    const int64_t x = *qv::TruncToInt(fx), y = *qv::TruncToInt(fy);
    const int64_t w = *qv::TruncToInt(fw), h = *qv::TruncToInt(fh);
    const int64_t x0 = std::max<int64_t>(x, 0), y0 = std::max<int64_t>(y, 0);
    const int64_t x1 = std::min<int64_t>(x + w, Width()), y1 = std::min<int64_t>(y + h, Height());
    // A width or height of zero or less, or a rectangle wholly outside the image, leaves x1<=x0 or
    // y1<=y0 and draws nothing.
    if (x1 <= x0 || y1 <= y0)
        return;
    if (x0 == 0 && y0 == 0 && x1 == Width() && y1 == Height()) {
        // The whole picture, as every redraw clears it: the image's own fill is fastest.
        m_image->fill(ForeColor);
        return;
    }
    uchar* bits = m_image->bits();
    const qsizetype stride = m_image->bytesPerLine();
    for (int64_t yy = y0; yy < y1; ++yy) {
        QRgb* line = reinterpret_cast<QRgb*>(bits + yy * stride);
        std::fill(line + x0, line + x1, ForeColor);
    }
}

// The outline is four pen-thick bands inside the box. Example: w 10 with PenWidth 2 fills columns
// x..x+1 and x+8..x+9. A pen as thick as the box fills it solid.
void Graphics::DrawRect(double x, double y, double w, double h)
{
    if (!usable(x) || !usable(y) || !usable(w) || !usable(h) || w <= 0 || h <= 0)
        return;
    const double pw = double(PenWidth), ph = double(PenHeight);
    FillRect(x, y, w, ph);
    FillRect(x, y + h - ph, w, ph);
    FillRect(x, y, pw, h);
    FillRect(x + w - pw, y, pw, h);
}

namespace {
// The width is at least 1, and square caps with miter joins keep corners square. With no brush,
// only the outline is drawn.
void setupPainter(QPainter& painter, QRgb colour, int64_t penWidth)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    QPen pen{QColor::fromRgba(colour)};
    pen.setWidthF(double(std::max<int64_t>(penWidth, 1)));
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
}
// The stroke of a shape in the box x .. x+w-1 lies inside the box: its centre line runs
// half a pen inside the box's edge.
QRectF strokeBox(double x, double y, double w, double h, double pen)
{
    // Example: box (0,0,10,10) with pen 2 gives (1,1,8,8), whose 2-pixel stroke spans 0 to 10.
    return QRectF(x + pen / 2.0, y + pen / 2.0, w - pen, h - pen);
}
} // namespace

// Only PenWidth sets the stroke width; PenHeight is not used by the painter.
void Graphics::DrawOval(double x, double y, double w, double h)
{
    if (!m_image || !usable(x) || !usable(y) || !usable(w) || !usable(h) || w <= 0 || h <= 0 || PenWidth <= 0)
        return;
    QPainter painter(m_image.get());
    setupPainter(painter, ForeColor, PenWidth);
    painter.drawEllipse(strokeBox(x, y, w, h, double(PenWidth)));
}

// With no pen, the filled area is the box itself, and a zero pen width still fills.
void Graphics::FillOval(double x, double y, double w, double h)
{
    if (!m_image || !usable(x) || !usable(y) || !usable(w) || !usable(h) || w <= 0 || h <= 0)
        return;
    QPainter painter(m_image.get());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(ForeColor));
    painter.drawEllipse(QRectF(x, y, w, h));
}

void Graphics::DrawArc(double x, double y, double w, double h, double start, double span)
{
    if (!m_image || !usable(x) || !usable(y) || !usable(w) || !usable(h) || !usable(start) || !usable(span)
        || w <= 0 || h <= 0 || PenWidth <= 0)
        return;
    QPainter painter(m_image.get());
    setupPainter(painter, ForeColor, PenWidth);
    // start and span are in degrees. QPainter takes sixteenths of a degree, so 90 becomes 1440.
    painter.drawArc(strokeBox(x, y, w, h, double(PenWidth)), int(std::lround(start * 16)), int(std::lround(span * 16)));
}

void Graphics::DrawRoundRect(double x, double y, double w, double h, double aw, double ah)
{
    if (!m_image || !usable(x) || !usable(y) || !usable(w) || !usable(h) || !usable(aw) || !usable(ah)
        || w <= 0 || h <= 0 || PenWidth <= 0)
        return;
    QPainter painter(m_image.get());
    setupPainter(painter, ForeColor, PenWidth);
    // aw and ah are full corner sizes, while drawRoundedRect takes radii, hence the halving.
    painter.drawRoundedRect(strokeBox(x, y, w, h, double(PenWidth)), aw / 2.0, ah / 2.0);
}

// Consecutive points are joined. The closing edge is added only with three or more points, so two
// points give one segment and fewer give none.
void Graphics::DrawPolygon(const std::vector<std::pair<double, double>>& points)
{
    for (std::size_t k = 0; k + 1 < points.size(); ++k)
        DrawLine(points[k].first, points[k].second, points[k + 1].first, points[k + 1].second);
    if (points.size() > 2)
        DrawLine(points.back().first, points.back().second, points.front().first, points.front().second);
}

// y is the text baseline; the text is drawn as one line with no wrapping.
void Graphics::DrawString(const QString& text, double x, double y)
{
    if (!m_image || text.isEmpty() || !usable(x) || !usable(y))
        return;
    QPainter painter(m_image.get());
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(QColor::fromRgba(ForeColor));
    painter.setFont(font());
    painter.drawText(QPointF(x, y), text);
}

namespace {
// Greedy word wrap of one paragraph into lines no wider than wrap; stops after maxLines
// lines, the most that can still be seen.
QStringList wrapParagraph(const QString& paragraph, double wrap, const QFontMetricsF& metrics, qsizetype maxLines)
{
    QStringList lines;
    // With no wrap width, or a short paragraph that fits, the paragraph is one line. Paragraphs of
    // 1000 or more characters go through the word loop even if they would fit.
    if (wrap <= 0 || (paragraph.size() < 1000 && metrics.horizontalAdvance(paragraph) <= wrap)) {
        lines << paragraph;
        return lines;
    }
    QString current;
    double currentWidth = 0;
    // A piece too long to fit any line is not measured whole: it is cut character by
    // character below, which is right for every piece.
    const auto measure = [&](const QString& piece) {
        return piece.size() > 4096 ? std::numeric_limits<double>::infinity() : metrics.horizontalAdvance(piece);
    };
    const auto flush = [&] {
        lines << current;
        current.clear();
        currentWidth = 0;
    };
    qsizetype k = 0;
    // Once maxLines lines are made, the rest of the paragraph is dropped unmeasured.
    while (k < paragraph.size() && lines.size() < maxLines) {
        // The next word with the spaces before it.
        qsizetype end = k;
        while (end < paragraph.size() && paragraph[end] == QLatin1Char(' '))
            ++end;
        while (end < paragraph.size() && paragraph[end] != QLatin1Char(' '))
            ++end;
        QString piece = paragraph.mid(k, end - k);
        k = end;
        double pieceWidth = measure(piece);
        if (currentWidth + pieceWidth <= wrap) {
            current += piece;
            currentWidth += pieceWidth;
            continue;
        }
        // The piece did not fit after the current text, so the current line ends and the piece is
        // measured again without its leading spaces.
        if (!current.isEmpty()) {
            flush();
            // A new line does not begin with the spaces that separated the words.
            qsizetype lead = 0;
            while (lead < piece.size() && piece[lead] == QLatin1Char(' '))
                ++lead;
            piece = piece.mid(lead);
            pieceWidth = measure(piece);
        }
        if (pieceWidth <= wrap) {
            current = piece;
            currentWidth = pieceWidth;
            continue;
        }
        // A word wider than a whole line: as many characters as fit, at least one.
        for (const QChar c : piece) {
            if (lines.size() >= maxLines)
                break;
            const double w = metrics.horizontalAdvance(c);
            // A character is added even when it alone is wider than wrap, so each line holds at
            // least one character and the loop always advances.
            if (!current.isEmpty() && currentWidth + w > wrap)
                flush();
            current += c;
            currentWidth += w;
        }
    }
    if (!current.isEmpty())
        lines << current;
    return lines;
}
} // namespace

// Splits the text at CR LF, CR or LF into paragraphs, wraps each to wrapWidth, and steps the
// baseline by the line spacing. It stops once a baseline passes Height()+ascent, where a line's
// top would lie below the image.
void Graphics::DrawString(const QString& text, double x, double y, double wrapWidth)
{
    if (!m_image || text.isEmpty() || !usable(x) || !usable(y))
        return;
    const QFont f = font();
    const QFontMetricsF metrics(f);
    // A spacing of at least 1 guarantees the baseline advances.
    const double step = std::max(1.0, metrics.lineSpacing());
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = normalised.split(QLatin1Char('\n'));
    QPainter painter(m_image.get());
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(QColor::fromRgba(ForeColor));
    painter.setFont(f);
    double baseline = y;
    const double bottom = double(Height()) + metrics.ascent();
    for (const QString& paragraph : paragraphs) {
        if (baseline > bottom)
            return;
        // The lines that can still be seen. Example: bottom 110, baseline 20, step 12 gives
        // 90/12=7, plus 1, so 8.
        const auto visible = qsizetype((bottom - baseline) / step) + 1;
        // A wrap width that is not finite or within range becomes 0, which means no wrapping.
        for (const QString& line : wrapParagraph(paragraph, usable(wrapWidth) ? wrapWidth : 0, metrics, visible)) {
            if (baseline > bottom)
                return;
            // Empty lines still advance the baseline, so blank paragraphs keep their gap.
            if (!line.isEmpty())
                painter.drawText(QPointF(x, baseline), line);
            baseline += step;
        }
    }
}

double Graphics::StringWidth(const QString& text) const
{
    // This uses the current TextSize, so it must be set before measuring, as the grid labels do
    // with 9.
    return QFontMetricsF(font()).horizontalAdvance(text);
}

double Graphics::TextAscent() const { return QFontMetricsF(font()).ascent(); }
// The font's height (ascent plus descent), without the extra leading in lineSpacing.
double Graphics::TextHeight() const { return QFontMetricsF(font()).height(); }
