// The notes written into the border band: title, footer and the measurement notes.
#include "overlay/Notes.h"
#include "overlay/MyOverlay.h"

#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/Graphics.h"
#include "util/Fault.h"
#include "util/Notify.h"
#include "util/Numbers.h"
#include "util/Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cmath>

using namespace ControlModule;

namespace {

// A number of a note. A quotient without a value (a grid side of 0) is written as such
// rather than as a misleading 0.
QString number(double value, const QString& mask)
{
    if (std::isnan(value))
        return QStringLiteral("-");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("\u221E") : QStringLiteral("-\u221E");
    return qv::FormatMask(value, mask);
}

// A whole number of a note: "####" shows nothing for 0, a note shows "0".
QString whole(double value)
{
    const QString text = qv::FormatMask(value, QStringLiteral("####"));
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// A note whose end lies 10 pixels from the overlay's right edge, measured on the
// picture's surface at the note's size.
BorderNote rightNote(const QString& text, double y, double wrap)
{
    Graphics& picture = *qv::NilCheck(pg.get(), "ControlModule.pg");
    picture.TextSize = 10;
    const double w = picture.StringWidth(text);
    return {text, 10, double(OverlayWidth) - w - 10, y, wrap};
}

} // namespace

std::vector<BorderNote> BorderNotes()
{
    using namespace LanguageModule;
    ControlWindow* cw = ControlWindow::Instance();
    const double H = double(Overlay().Handle);
    std::vector<BorderNote> notes;
    const double OW = double(OverlayWidth), OH = double(OverlayHeight);

    notes.push_back({qv::NilCheck(cw->CWGridTitle, "CWGridTitle")->toPlainText(), 12, H + 3, H + 13, OW - H - 12});
    notes.push_back({qv::NilCheck(cw->CWGridFooter, "CWGridFooter")->text(), 12, H + 3, OH - H - 5, OW - H - 10});

    // Cell size: a quotient cut toward zero; no lines on a side gives 0 for it.
    if (qv::SameText(qv::TextOf(cw->CWRatio), Word1) && cw->CWIndicator->isChecked()) {
        const auto cell = [](QLineEdit* sizeField, QLineEdit* countField) {
            const double count = qv::LeadingNumber(countField->text());
            if (count == 0)
                return 0.0;
            return std::trunc(qv::LeadingNumber(sizeField->text()) / count);
        };
        const QString text = whole(cell(cw->CWGridWidth, cw->CWLineCountV)) + QStringLiteral("x")
            + whole(cell(cw->CWGridHeight, cw->CWLineCountH));
        notes.push_back({text, 10, 6, H + 3, OW - H - 10});
    }

    if (!(Border > 0 && !qv::SameText(BorderType, WordNoBorder) && cw->CWIndicator->isChecked()))
        return notes;

    // The overlay's area over the grid's area, both products of whole numbers.
    const double outer = double(GridWidth + 2 * Border) * double(GridHeight + 2 * Border);
    const double inner = double(GridWidth) * double(GridHeight);
    notes.push_back(rightNote(QStringLiteral("Border/Image Area = ") + number(outer / inner, QStringLiteral("##0.000")),
        OH - 4, OW - H - 10));

    if (!qv::SameText(qv::TextOf(cw->CWShape), QStringLiteral("Triangle")))
        return notes;
    // The isosceles triangles on the grid's top or bottom edge (H) and on a side edge (V).
    const double W = double(GridWidth), Ht = double(GridHeight);
    const double hH = std::pow(std::pow(W / 2, 2) + std::pow(Ht, 2), 0.5);
    const double hV = std::pow(std::pow(Ht / 2, 2) + std::pow(W, 2), 0.5);
    const QString three = QStringLiteral("##0.000");
    notes.push_back(rightNote(QStringLiteral("Hypotenuse / Leg Ratios: H Axis = ") + number(hH / W, three)
            + QStringLiteral(" / ") + number(Ht / W, three) + QStringLiteral(" V Axis = ") + number(hV / Ht, three)
            + QStringLiteral(" / ") + number(W / Ht, three),
        OH - 16, OW - H - 10));
    const double degrees = 180 / 3.14159265;
    const double aH = std::asin(Ht / hH) * degrees;
    const double aV = std::asin(W / hV) * degrees;
    const double bH = (90 - aH) * 2;
    const double bV = (90 - aV) * 2;
    const QString one = QStringLiteral("###.0");
    const QString deg = QStringLiteral("\u00B0");
    notes.push_back(rightNote(QStringLiteral("H Axis Angles = ") + number(aH, one) + deg
            + QStringLiteral(", Angle 2 = ") + number(bH, one) + deg + QStringLiteral(" / V Axis Angles = ")
            + number(aV, one) + deg + QStringLiteral(", Angle 2 = ") + number(bV, one) + deg,
        OH - 28, OW - H - 10));
    return notes;
}

// Each note in the grid colour on the picture and in opaque black on the mask.
void MyOverlay::DrawNotes()
{
    const std::vector<BorderNote> notes = BorderNotes();
    Graphics& picture = *qv::NilCheck(pg.get(), "ControlModule.pg");
    Graphics& mask = *qv::NilCheck(mg.get(), "ControlModule.mg");
    for (const BorderNote& n : notes) {
        picture.ForeColor = GridColor | 0xFF000000u;
        picture.TextSize = n.size;
        mask.ForeColor = qRgb(0, 0, 0);
        mask.TextSize = n.size;
        picture.DrawString(n.text, n.x, n.y, n.wrap);
        mask.DrawString(n.text, n.x, n.y, n.wrap);
    }
}
