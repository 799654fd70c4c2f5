// Guide-line pictures: each shows the lines that its guide mode lays over the grid, on
// the grid card. The 15-pixel icons stand for one mode each; the 20-pixel preset icons
// show the first mode of the preset button's cycle (the cross preset shows both of its
// modes at once).
#include "Art.h"
#include "Canvas.h"

#include <vector>

namespace art {

namespace {

struct Segment {
    double u1, v1, u2, v2;
};

// The lines of a guide mode in unit coordinates of the grid (0 left/top, 1 right/bottom),
// in the order the overlay draws them. `rec` is the reciprocal point of "0-xxx-1000"; it
// depends on the grid's aspect, and the icon shows it for a golden landscape grid.
std::vector<Segment> GuideLines(const QString& code, double rec = kInv2)
{
    constexpr double L = 0, R = 1, T = 0, B = 1, M = 0.5;
    constexpr double a = kInv2, b = kInv; // 0.382 and 0.618 of the side
    const double recR = 1 - rec;
    if (code == QLatin1String("HorVer"))
        return {{M, T, M, B}, {L, M, R, M}};
    if (code == QLatin1String("Diagonal"))
        return {{L, T, R, B}, {L, B, R, T}};
    if (code == QLatin1String("Corner382"))
        return {{L, T, R, a}, {R, T, b, B}, {R, B, L, b}, {L, B, a, T}};
    if (code == QLatin1String("Corner382r"))
        return {{L, T, a, B}, {R, T, L, a}, {R, B, b, T}, {L, B, R, b}};
    if (code == QLatin1String("Corner618"))
        return {{L, T, b, B}, {R, T, L, b}, {R, B, a, T}, {L, B, R, a}};
    if (code == QLatin1String("Corner618r"))
        return {{L, T, R, b}, {R, T, a, B}, {R, B, L, a}, {L, B, b, T}};
    if (code == QLatin1String("382-382"))
        return {{a, T, R, a}, {R, a, b, B}, {b, B, L, b}, {L, b, a, T}};
    if (code == QLatin1String("618-618"))
        return {{b, T, R, b}, {R, b, a, B}, {a, B, L, a}, {L, a, b, T}};
    if (code == QLatin1String("382-382r"))
        return {{a, T, L, a}, {b, T, R, a}, {R, b, b, B}, {a, B, L, b}};
    if (code == QLatin1String("382-618"))
        return {{a, T, R, b}, {R, a, a, B}, {b, B, L, a}, {L, b, b, T}};
    if (code == QLatin1String("Diag-382a"))
        return {{L, B, R, T}, {L, T, a, B}, {b, T, R, B}};
    if (code == QLatin1String("Diag-382b"))
        return {{L, T, R, B}, {L, B, a, T}, {b, B, R, T}};
    if (code == QLatin1String("Diag-382c"))
        return {{L, B, R, T}, {L, T, R, a}, {L, b, R, B}};
    if (code == QLatin1String("Diag-382d"))
        return {{L, T, R, B}, {L, a, R, T}, {L, B, R, b}};
    if (code == QLatin1String("Diag-618a"))
        return {{L, B, R, T}, {L, T, b, B}, {a, T, R, B}};
    if (code == QLatin1String("Diag-618b"))
        return {{L, T, R, B}, {L, B, b, T}, {a, B, R, T}};
    if (code == QLatin1String("Diag-618c"))
        return {{L, B, R, T}, {L, T, R, b}, {L, a, R, B}};
    if (code == QLatin1String("Diag-618d"))
        return {{L, T, R, B}, {L, b, R, T}, {L, B, R, a}};
    if (code == QLatin1String("0-382-1000"))
        return {{L, T, a, B}, {L, T, R, B}, {R, T, L, B}, {R, T, b, B}, {L, B, a, T}, {R, B, b, T}};
    if (code == QLatin1String("0-500-1000"))
        return {{L, T, M, B}, {L, T, R, B}, {L, T, R, M}, {R, T, L, B}, {R, T, M, B}, {R, T, L, M},
                {L, B, M, T}, {L, B, R, M}, {R, B, M, T}, {R, B, L, M}, {M, B, M, T}, {L, M, R, M}};
    if (code == QLatin1String("AVVer"))
        return {{L, T, M, B}, {R, T, M, B}, {L, B, M, T}, {R, B, M, T}};
    if (code == QLatin1String("AVHor"))
        return {{L, T, R, M}, {L, B, R, M}, {R, T, L, M}, {R, B, L, M}};
    if (code == QLatin1String("0-xxx-1000"))
        return {{L, T, rec, B}, {L, T, R, B}, {L, T, M, B}, {R, T, L, B}, {R, T, recR, B},
                {R, T, M, B}, {L, B, rec, T}, {L, B, M, T}, {R, B, M, T}, {R, B, recR, T}};
    return {}; // "None"
}

// The guide lines of the given modes on a card that fills the picture.
QImage GuideCard(int w, int h, const QStringList& modes)
{
    QImage img = Blank(w, h);
    Card card(img, QRect(0, 0, w, h));
    // Straight-across lines are pixel-exact, slanted ones antialiased.
    std::vector<Segment> lines;
    for (const QString& mode : modes)
        for (const Segment& s : GuideLines(mode))
            lines.push_back(s);
    const double pen = lines.size() > 8 ? 0.8 : 1.0; // the dense modes would clot at full weight
    for (const Segment& s : lines) {
            if (s.u1 == s.u2)
                card.VLineAt(s.u1, colour::goldLine);
            else if (s.v1 == s.v2)
                card.HLineAt(s.v1, colour::goldLine);
            else
                card.Line(s.u1, s.v1, s.u2, s.v2, colour::goldLine, pen);
    }
    card.Finish();
    return img;
}

} // namespace

void AddGuidePictures(Registry& r)
{
    const struct {
        const char* picture;
        const char* mode;
    } icons[] = {
        {"qvicon15crossnone", "None"},          {"qvicon15crosshorver", "HorVer"},
        {"qvicon15crossdiag", "Diagonal"},      {"qvicon15diagavver", "AVVer"},
        {"qvicon15diagavhor", "AVHor"},         {"qvicon15corner382", "Corner382"},
        {"qvicon15corner382r", "Corner382r"},   {"qvicon15corner618", "Corner618"},
        {"qvicon15corner618r", "Corner618r"},   {"qvicon15382382", "382-382"},
        {"qvicon15382382r", "382-382r"},        {"qvicon15382618", "382-618"},
        {"qvicon15618618", "618-618"},          {"qvicon15diag382a", "Diag-382a"},
        {"qvicon15diag382b", "Diag-382b"},      {"qvicon15diag382c", "Diag-382c"},
        {"qvicon15diag382d", "Diag-382d"},      {"qvicon15diag618a", "Diag-618a"},
        {"qvicon15diag618b", "Diag-618b"},      {"qvicon15diag618c", "Diag-618c"},
        {"qvicon15diag618d", "Diag-618d"},      {"qvicon1503821000", "0-382-1000"},
        {"qvicon1505001000", "0-500-1000"},     {"qvicon150xxx1000", "0-xxx-1000"},
        // Preset buttons: the mode their first press selects.
        {"qvicon20pvdiagonalnone", "None"},     {"qvicon20pvdiagonalav", "AVVer"},
        {"qvicon20pvL382", "Corner382r"},       {"qvicon20pvL618", "Corner618"},
        {"qvicon20pvV382", "Diag-382a"},        {"qvicon20pvV618", "Diag-618a"},
        {"qvicon20pv382382", "382-382"},        {"qvicon20pv3821000", "0-382-1000"},
        {"qvicon20pv5001000", "0-500-1000"},
    };
    for (const auto& icon : icons) {
        const QString mode = QString::fromLatin1(icon.mode);
        r.insert(QString::fromLatin1(icon.picture), [mode](int w, int h) { return GuideCard(w, h, {mode}); });
    }
    r.insert(QStringLiteral("qvicon20pvdiagonalcross"), [](int w, int h) {
        return GuideCard(w, h, {QStringLiteral("Diagonal"), QStringLiteral("HorVer")});
    });
}

} // namespace art
