// The number controls of the grid: line counts, grid width and height, line width and
// border size. Each field's text is the stored state; every other control of a group
// changes it by writing that text, and the field's change handler alone applies it.
#include "controlwindow/ControlWindow.h"

#include "app/ControlModule.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "platform/Seams.h"
#include "util/Notify.h"
#include "util/Numbers.h"
#include "util/Text.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <cmath>

using namespace ControlModule;

namespace {

constexpr char16_t kUpKey = 30, kDownKey = 31;

// Far beyond any sound value, yet one step either side still fits an Integer.
constexpr Integer kReadLimit = 1'000'000'000'000;

// Bounds of what the change handlers apply. A field beyond them is written back at the
// bound (its handler then runs once more and applies that), so field, setting and picture
// stay in step. The line-count and line-width bounds are the most their fields take by
// typing; larger values only made the redraw loop or stamp the pen for ever longer.
// The border goes no wider than the main screen is high (the bound of its up arrow): a
// wider band only made pictures of gigabytes. A width below zero has no meaning for a
// band around the grid.
constexpr Integer kLineCountLimit = 999;
constexpr Integer kBrushLimit = 999;

Integer borderLimit()
{
    return std::clamp<Integer>(platform::MainScreenSize().height(), 0, (MyOverlay::kMaxSide - 1) / 2);
}

// A field's number: the text's leading number, 0 when none, cut toward zero.
Integer valueOf(const QLineEdit* field)
{
    return qv::TruncClamped(qv::LeadingNumber(field->text()), -kReadLimit, kReadLimit);
}

void write(QLineEdit* field, Integer value, const char* mask)
{
    qv::SetText(field, qv::FormatMask(double(value), QString::fromLatin1(mask)));
}

char16_t keyCode(const QString& key)
{
    return key.isEmpty() ? 0 : key.at(0).unicode();
}

Integer half(Integer value)
{
    return Integer(std::floor(double(value) / 2.0));
}

// Writes a field's value back at its bound when it lies beyond; true when it did (the
// write has then applied the bound through the field's own handler).
bool rewriteBeyond(QLineEdit* field, Integer value, Integer lo, Integer hi)
{
    const Integer bounded = std::clamp(value, lo, hi);
    if (bounded == value)
        return false;
    write(field, bounded, "####");
    return true;
}

// ---- shared steps of the two line-count groups ----

void applyLineCount(QLineEdit* field, Integer& count)
{
    const Integer n = valueOf(field);
    if (rewriteBeyond(field, n, -kLineCountLimit, kLineCountLimit))
        return;
    count = n;
    Overlay().RedrawGrid();
}

void lineCountUp(QLineEdit* field, QWidget* arrows)
{
    const Integer n = valueOf(field);
    if (n < 100) {
        write(field, n + 1, "##");
        arrows->repaint();
    } else {
        // At the arrows' bound. A larger count (typed or wheeled) comes down to the bound
        // through the field, so the grid shows the count that is stored.
        write(field, 100, "##");
    }
}

void lineCountDown(QLineEdit* field, QWidget* arrows)
{
    const Integer n = valueOf(field);
    if (n > 0) {
        write(field, n - 1, "##");
        arrows->repaint();
    } else if (n < 0) {
        write(field, 0, "##");
    }
}

bool lineCountWheel(QLineEdit* field, QWidget* source, int deltaY)
{
    const Integer n = valueOf(field);
    if (deltaY > 0)
        write(field, n - 1, "####");
    else if (deltaY < 0)
        write(field, n + 1, "####");
    if (deltaY != 0)
        source->repaint();
    return false;
}

// The up key has no upper bound; the down key stops only at exactly 0. Shared by the
// line-count, grid size, line width and border fields.
bool stepKey(QLineEdit* field, const QString& key)
{
    const Integer n = valueOf(field);
    switch (keyCode(key)) {
    case kUpKey:
        write(field, n + 1, "####");
        break;
    case kDownKey:
        if (n != 0)
            write(field, n - 1, "####");
        break;
    default:
        break;
    }
    return false;
}

void lineCountCycle(QLineEdit* field)
{
    static const QStringList from = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                     QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                     QStringLiteral("30")};
    static const QStringList to = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                   QStringLiteral("6"), QStringLiteral("30"), QStringLiteral("0")};
    const int at = int(from.indexOf(field->text()));
    qv::SetText(field, at >= 0 ? to.at(at) : QStringLiteral("1"));
}

// ---- shared steps of the grid size controls ----

enum class Side { Width, Height };

// The height controls that step a size act on the width while an aspect is fixed; the
// height then follows from it.
QLineEdit* steppedField(ControlWindow* w, Side side)
{
    if (side == Side::Width)
        return w->CWGridWidth;
    return qv::SameText(qv::TextOf(w->CWAspect), LanguageModule::WordVariable2) ? w->CWGridHeight : w->CWGridWidth;
}

// The wheel over a size field or its button: Shift moves the overlay by one pixel, else
// the size steps by one (down for a roll toward the user).
bool sizeWheel(QLineEdit* field, QWidget* source, Side side, int deltaY, bool result)
{
    if (deltaY == 0)
        return result;
    const Integer n = valueOf(field);
    if (platform::ShiftKeyDown()) {
        MyOverlay& overlay = Overlay();
        if (side == Side::Width)
            overlay.SetLeft(overlay.Left() + (deltaY > 0 ? -1 : 1));
        else
            overlay.SetTop(overlay.Top() + (deltaY > 0 ? 1 : -1));
        overlay.RedrawGrid();
        return result;
    }
    write(field, deltaY > 0 ? n - 1 : n + 1, "####");
    source->repaint();
    return result;
}

// An arrow click: step the size, record the centre unless Control holds it, and with
// Option keep the far edge in place by moving the overlay against the step.
void sizeArrow(QLineEdit* field, QWidget* arrows, Side side, int step)
{
    const Integer n = valueOf(field);
    if (step < 0) {
        if (n > 0) {
            write(field, n - 1, "####");
            arrows->repaint();
        }
    } else {
        write(field, n + 1, "#####");
        arrows->repaint();
    }
    MyOverlay& overlay = Overlay();
    if (!platform::ControlKeyDown())
        overlay.GridCenter();
    if (platform::AltKeyDown()) {
        if (side == Side::Width)
            overlay.SetLeft(overlay.Left() - step);
        else
            overlay.SetTop(overlay.Top() - step);
        overlay.RedrawGrid();
    }
}

void sizeButton(QLineEdit* field, QWidget* button)
{
    const Integer n = valueOf(field);
    if (n > 0) {
        write(field, n - 1, "####");
        button->repaint();
    }
}

// ---- shared steps of the line width and border fields ----

bool plainWheel(QLineEdit* field, QWidget* source, int deltaY)
{
    const Integer n = valueOf(field);
    if (deltaY == 0)
        return false;
    write(field, deltaY > 0 ? n - 1 : n + 1, "####");
    source->repaint();
    return false;
}

} // namespace

// ======== line counts ========

void ControlWindow::CWLineCountH_TextChange() { applyLineCount(CWLineCountH, LineCountH); }
void ControlWindow::CWLineCountV_TextChange() { applyLineCount(CWLineCountV, LineCountV); }
void ControlWindow::CWLineArrowH_Up() { lineCountUp(CWLineCountH, CWLineArrowH); }
void ControlWindow::CWLineArrowH_Down() { lineCountDown(CWLineCountH, CWLineArrowH); }
void ControlWindow::CWLineArrowV_Up() { lineCountUp(CWLineCountV, CWLineArrowV); }
void ControlWindow::CWLineArrowV_Down() { lineCountDown(CWLineCountV, CWLineArrowV); }

bool ControlWindow::CWLineCountH_MouseWheel(int, int, int, int deltaY)
{
    return lineCountWheel(CWLineCountH, CWLineCountH, deltaY);
}

bool ControlWindow::CWLineCountHBttn_MouseWheel(int, int, int, int deltaY)
{
    return lineCountWheel(CWLineCountH, CWLineCountHBttn, deltaY);
}

bool ControlWindow::CWLineCountV_MouseWheel(int, int, int, int deltaY)
{
    return lineCountWheel(CWLineCountV, CWLineCountV, deltaY);
}

bool ControlWindow::CWLineCountVBttn_MouseWheel(int, int, int, int deltaY)
{
    return lineCountWheel(CWLineCountV, CWLineCountVBttn, deltaY);
}

bool ControlWindow::CWLineCountH_KeyDown(const QString& key) { return stepKey(CWLineCountH, key); }
bool ControlWindow::CWLineCountV_KeyDown(const QString& key) { return stepKey(CWLineCountV, key); }
void ControlWindow::CWLineCountHBttn_Action() { lineCountCycle(CWLineCountH); }
void ControlWindow::CWLineCountVBttn_Action() { lineCountCycle(CWLineCountV); }

// ======== grid width and height ========

// The overlay takes the new grid size plus the band on each side and is made anew; the
// re-creation writes the sizes it applied back into both fields, which ends the cascade
// as soon as a field already shows its size.
void ControlWindow::CWGridWidth_TextChange()
{
    GridWidth = std::clamp(valueOf(CWGridWidth), -MyOverlay::kMaxSide, MyOverlay::kMaxSide);
    MyOverlay& overlay = Overlay();
    overlay.SetWidth(int(std::clamp<Integer>(2 * Border + GridWidth, 1, MyOverlay::kMaxSide)));
    overlay.RecreateGrid();
}

void ControlWindow::CWGridHeight_TextChange()
{
    GridHeight = std::clamp(valueOf(CWGridHeight), -MyOverlay::kMaxSide, MyOverlay::kMaxSide);
    MyOverlay& overlay = Overlay();
    overlay.SetHeight(int(std::clamp<Integer>(2 * Border + GridHeight, 1, MyOverlay::kMaxSide)));
    overlay.RecreateGrid();
}

bool ControlWindow::CWGridWidth_KeyDown(const QString& key) { return stepKey(CWGridWidth, key); }
bool ControlWindow::CWGridHeight_KeyDown(const QString& key) { return stepKey(CWGridHeight, key); }

bool ControlWindow::CWGridWidth_MouseWheel(int, int, int, int deltaY)
{
    return sizeWheel(CWGridWidth, CWGridWidth, Side::Width, deltaY, true);
}

bool ControlWindow::CWGridHeight_MouseWheel(int, int, int, int deltaY)
{
    return sizeWheel(CWGridHeight, CWGridHeight, Side::Height, deltaY, true);
}

bool ControlWindow::CWGridWidthBttn_MouseWheel(int, int, int, int deltaY)
{
    return sizeWheel(CWGridWidth, CWGridWidthBttn, Side::Width, deltaY, false);
}

bool ControlWindow::CWGridHeightBttn_MouseWheel(int, int, int, int deltaY)
{
    return sizeWheel(CWGridHeight, CWGridHeightBttn, Side::Height, deltaY, false);
}

void ControlWindow::CWGridWidthArrow_Down() { sizeArrow(steppedField(this, Side::Width), CWGridWidthArrow, Side::Width, -1); }
void ControlWindow::CWGridWidthArrow_Up() { sizeArrow(steppedField(this, Side::Width), CWGridWidthArrow, Side::Width, 1); }

void ControlWindow::CWGridHeightArrow_Down()
{
    sizeArrow(steppedField(this, Side::Height), CWGridHeightArrow, Side::Height, -1);
}

void ControlWindow::CWGridHeightArrow_Up()
{
    sizeArrow(steppedField(this, Side::Height), CWGridHeightArrow, Side::Height, 1);
}

void ControlWindow::CWGridWidthBttn_Action() { sizeButton(steppedField(this, Side::Width), CWGridWidthBttn); }
void ControlWindow::CWGridHeightBttn_Action() { sizeButton(steppedField(this, Side::Height), CWGridHeightBttn); }

// ======== line width ========

void ControlWindow::CWBrush_TextChange()
{
    const Integer value = valueOf(CWBrush);
    if (rewriteBeyond(CWBrush, value, -kBrushLimit, kBrushLimit))
        return;
    Brush = value;
    GridXYOrigin = Border - half(Brush);

    // A border narrower than 12 follows the line width down: half the width as typed
    // (before it is cut to a whole number).
    const double typed = qv::LeadingNumber(CWBrush->text());
    const double borderTyped = qv::LeadingNumber(CWBorder->text());
    if (borderTyped > typed / 2.0 && borderTyped < 12)
        qv::SetText(CWBorder, qv::FormatMask(std::floor(typed / 2.0), QStringLiteral("####0")));

    // A thick line gets room at the grid's edge: the band widens and the grid gives up
    // the room (the border is stored first, so the field's handler resizes by nothing).
    if (half(Brush) > Border) {
        Border = half(Brush);
        write(CWBorder, Border, "####");
        GridXYOrigin = Border - half(Brush);
    }
    Overlay().RedrawGrid();
}

bool ControlWindow::CWBrush_KeyDown(const QString& key) { return stepKey(CWBrush, key); }
bool ControlWindow::CWBrush_MouseWheel(int, int, int, int deltaY) { return plainWheel(CWBrush, CWBrush, deltaY); }
bool ControlWindow::CWBrushBttn_MouseWheel(int, int, int, int deltaY) { return plainWheel(CWBrush, CWBrushBttn, deltaY); }

void ControlWindow::CWBrushArrow_Up()
{
    const Integer v = valueOf(CWBrush);
    if (v < 30) {
        write(CWBrush, v + 1, "##");
        CWBrushArrow->repaint();
    } else {
        // A wider line than the arrows allow comes down to their bound through the field.
        write(CWBrush, 30, "##");
    }
}

void ControlWindow::CWBrushArrow_Down()
{
    const Integer v = valueOf(CWBrush);
    if (v > 0) {
        write(CWBrush, v - 1, "####");
        CWBrushArrow->repaint();
    } else if (v < 0) {
        write(CWBrush, 0, "####");
    }
}

void ControlWindow::CWBrushBttn_Action()
{
    const QString text = CWBrush->text();
    if (text == QLatin1String("1"))
        qv::SetText(CWBrush, QStringLiteral("2"));
    else if (text == QLatin1String("2"))
        qv::SetText(CWBrush, QStringLiteral("3"));
    else
        qv::SetText(CWBrush, QStringLiteral("1"));
}

// ======== border size ========

// The overlay grows or shrinks around the grid: it moves against the change and resizes
// by twice the change, so the grid keeps its size and place on the screen. A border it
// already has still makes the pictures anew at the present size, which is how a wider
// band set by the line width is taken from the grid.
void ControlWindow::CWBorder_TextChange()
{
    const Integer old = Border;
    const Integer value = valueOf(CWBorder);
    if (rewriteBeyond(CWBorder, value, 0, borderLimit()))
        return;
    Border = value;
    GridXYOrigin = Border - half(Brush);
    MyOverlay& overlay = Overlay();
    overlay.SetTop(int(overlay.Top() + old - Border));
    overlay.SetLeft(int(overlay.Left() + old - Border));
    overlay.ResizeGrid(2 * (Border - old), 2 * (Border - old));
    overlay.RedrawGrid();
}

bool ControlWindow::CWBorder_KeyDown(const QString& key) { return stepKey(CWBorder, key); }
bool ControlWindow::CWBorder_MouseWheel(int, int, int, int deltaY) { return plainWheel(CWBorder, CWBorder, deltaY); }

bool ControlWindow::CWBorderBttn_MouseWheel(int, int, int, int deltaY)
{
    return plainWheel(CWBorder, CWBorderBttn, deltaY);
}

void ControlWindow::CWBorderArrow_Up()
{
    const Integer v = valueOf(CWBorder);
    const Integer screenHeight = platform::MainScreenSize().height();
    if (v < screenHeight) {
        write(CWBorder, v + 1, "##");
        CWBorderArrow->repaint();
    } else {
        // At the screen's height. A wider band comes down to it through the field, so the
        // overlay is moved and resized with it instead of the setting leaving it behind.
        write(CWBorder, screenHeight, "##");
    }
}

void ControlWindow::CWBorderArrow_Down()
{
    const Integer v = valueOf(CWBorder);
    if (v > 0) {
        write(CWBorder, v - 1, "####");
        CWBorderArrow->repaint();
    }
}

void ControlWindow::CWBorderBttn_Action()
{
    static const QStringList from = {QStringLiteral("12"), QStringLiteral("40"), QStringLiteral("80"),
                                     QStringLiteral("120"), QStringLiteral("160")};
    static const QStringList to = {QStringLiteral("40"), QStringLiteral("80"), QStringLiteral("120"),
                                   QStringLiteral("160"), QStringLiteral("200")};
    const int at = int(from.indexOf(CWBorder->text()));
    qv::SetText(CWBorder, at >= 0 ? to.at(at) : QStringLiteral("12"));
    OverlayWidth = 2 * Border + GridWidth;
    OverlayHeight = 2 * Border + GridHeight;
    GridWidth = OverlayWidth - 2 * Border;
    GridHeight = OverlayHeight - 2 * Border;
    Overlay().RedrawGrid();
}
