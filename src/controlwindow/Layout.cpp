// The control palette's frame and how every control is built: made, registered under its
// name, given its picture and its design-time record, and bound to its handlers.
#include "controlwindow/ControlWindow.h"

#include "app/StoredPictures.h"
#include "controlwindow/LayoutRecords.h"
#include "menubar/CWMenu.h"
#include "util/Fault.h"
#include "util/Notify.h"
#include "util/Text.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

using namespace cwlayout;

namespace {

// Where a font of the design is missing, a face of about the same width stands in.
void registerFontSubstitutes()
{
    // The static initialiser runs the substitutions once per process, however many fonts are
    // requested. Arial's list leaves out its third name, Arial itself, so the family never
    // substitutes for itself.
    static const bool done = [] {
        const QStringList sans = {QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"),
                                  QStringLiteral("Arial"), QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")};
        QFont::insertSubstitutions(QStringLiteral("Tahoma"), sans);
        QFont::insertSubstitutions(QStringLiteral("Arial"), sans.mid(0, 2) + sans.mid(3));
        return true;
    }();
    (void)done;
}

QFont fontFor(Font font)
{
    registerFontSubstitutes();
    // Sizes are set in pixels rather than points, matching the design's pixel measures.
    auto face = [](const char* family, int pixels, bool bold) {
        QFont f(QString::fromLatin1(family));
        f.setPixelSize(pixels);
        f.setBold(bold);
        return f;
    };
    switch (font) {
    case Font::Tahoma11: return face("Tahoma", 11, false);
    case Font::Tahoma10: return face("Tahoma", 10, false);
    case Font::Tahoma11Bold: return face("Tahoma", 11, true);
    case Font::Tahoma12Bold: return face("Tahoma", 12, true);
    case Font::Arial11: return face("Arial", 11, false);
    case Font::Arial10: return face("Arial", 10, false);
    case Font::Arial9Bold: return face("Arial", 9, true);
    // Keeps the application font's size and weight and changes only the family.
    case Font::TahomaDefault: {
        QFont f = QApplication::font();
        f.setFamily(QStringLiteral("Tahoma"));
        return f;
    }
    case Font::System14: {
        // Keeps the application font's family and sets it to 14 pixels.
        QFont f = QApplication::font();
        f.setPixelSize(14);
        return f;
    }
    case Font::SystemDefault:
    case Font::None:
    // None and SystemDefault both give the application font; Build skips setFont for None anyway.
    default: return QApplication::font();
    }
}

QWidget* makeControl(Kind kind, QWidget* parent)
{
    // Each kind maps to one widget class on the given parent; a value outside the enum gives null,
    // which Build's NilCheck reports.
    switch (kind) {
    case Kind::TabPanel: return new TabPanelControl(parent);
    case Kind::Canvas: return new Canvas(parent);
    case Kind::Label: return new QLabel(parent);
    case Kind::Slider: return new QSlider(Qt::Horizontal, parent);
    case Kind::TextField: return new QLineEdit(parent);
    case Kind::Arrows: return new UpDownArrows(parent);
    case Kind::ComboBox: return new QComboBox(parent);
    case Kind::BevelButton: return new QToolButton(parent);
    case Kind::TextArea: return new QPlainTextEdit(parent);
    case Kind::CheckBox: return new QCheckBox(parent);
    case Kind::PictureBox: return new PictureBox(parent);
    }
    return nullptr;
}

// The entry mask "###" allows that many digits (or blanks while typing).
QValidator* maskValidator(const char* mask, QObject* parent)
{
    // The mask's length bounds the input: "####" gives [0-9 ]{0,4}, so the validator accepts up to
    // four digits or blanks and nothing else.
    const int places = int(qstrlen(mask));
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]{0,%1}").arg(places)), parent);
}

// Texts of the design keep their line breaks as carriage returns; a text area shows them
// as new lines.
QString asLines(const QString& text)
{
    QString lines = text;
    // Each carriage return becomes one line feed.
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

void setFace(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Button, colour);
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
    // Auto-fill makes the widget paint its Window colour behind itself, which the palette change
    // alone does not.
    w->setAutoFillBackground(true);
}

} // namespace

ControlWindow::ControlWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("ControlWindow"));
    // Closing the window deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    // Layout must run first, since it sets m_menuHeight, which Build uses to place the tab panel
    // below the menu bar.
    Layout();
    CreateControls();
}

namespace {
// The bar keeps one height in every language, so the controls below it never move: the
// height of the tallest of the scripts the language tables use.
int MenuBarHeightForAllScripts(QMenuBar* bar)
{
    // A throwaway bar with the same font measures a title that mixes the scripts, and the taller
    // of the two bars sets the height.
    QMenuBar probe;
    probe.setFont(bar->font());
    probe.addMenu(QStringLiteral("File \u090A\u0930\u094D\u0927\u094D\u0935 \u7DB2\u683C \uACA9\uC790 \u0645\u0644\u0641"));
    return std::max(bar->sizeHint().height(), probe.sizeHint().height());
}
} // namespace

void ControlWindow::Layout()
{
    // The one menu bar of the program, shown at the top of this window.
    CWMenu* bar = CWMenuBar();
    // The program's single menu bar is moved into this window, and m_menuBar keeps it so
    // PlaceContent can stretch it.
    bar->setParent(this);
    m_menuBar = bar;
    // A native menu bar is drawn outside the window and takes no room, so its height is 0, it is
    // hidden, and the controls start at the top.
    m_menuHeight = bar->isNativeMenuBar() ? 0 : MenuBarHeightForAllScripts(bar);
    // 190 matches the starting width set below; PlaceContent later stretches the bar to the
    // window's width.
    bar->setGeometry(0, 0, 190, m_menuHeight);
    bar->setVisible(m_menuHeight > 0);

    setWindowTitle(QStringLiteral("Quorvane Pro"));
    setMouseTracking(true);
    // SetWidth and SetHeight both go through PlaceContent, which places the menu bar.
    SetWidth(190);
    SetHeight(kBasicHeight);
}

void ControlWindow::CreateControls()
{
    // Batches run in order, so records can rely on controls from earlier batches, as page controls
    // rely on the tab panel; the tab order is applied last, once every control exists.
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    ApplyTabOrder();
}

void ControlWindow::_CreateControls0()
{
    // Batch 0's records are built in the batch's own order.
    for (const Record& record : cwlayout::Batch(0))
        Build(record);
}

void ControlWindow::_CreateControls1()
{
    for (const Record& record : cwlayout::Batch(1))
        Build(record);
}

void ControlWindow::_CreateControls2()
{
    for (const Record& record : cwlayout::Batch(2))
        Build(record);
}

// ---- the registry of controls ----

QWidget* ControlWindow::Registered(const QString& name) const
{
    // An unknown name throws instead of returning null, so callers never need to test the result.
    QWidget* w = m_controls.value(name);
    if (!w)
        throw qv::NilObjectException("no control named " + name.toStdString() + " in the control window");
    return w;
}

void ControlWindow::ThrowWrongKind(const QString& name)
{
    throw qv::NilObjectException("control " + name.toStdString() + " is not of the kind asked for");
}

void ControlWindow::AssignAccessor(const QString& name, QWidget* control)
{
    using Setter = void (*)(ControlWindow*, QWidget*, const QString&);
    // The name-to-setter table is built once from the roster macro; each entry stores the widget
    // in the field of that name through CheckKind.
    static const QHash<QString, Setter> setters = {
#define QV_CW_SETTER(kind, field) \
    {QStringLiteral(#field), [](ControlWindow* w, QWidget* c, const QString& n) { w->field = CheckKind<kind>(c, n); }},
        QV_CONTROLWINDOW_ROSTER(QV_CW_SETTER)
#undef QV_CW_SETTER
    };
    const Setter set = setters.value(name);
    // A name missing from the roster throws, so every record's name must match a field of the
    // window.
    if (!set)
        throw qv::NilObjectException("control " + name.toStdString() + " has no accessor");
    set(this, control, name);
}

// ---- building one control ----

void ControlWindow::Build(const Record& r)
{
    const QString name = QString::fromLatin1(r.name);

    // 1. Make the control on its page (the tab panel on the window itself).
    QWidget* parent = this;
    // Record pages count from 1, with 0 meaning the window itself, so page 1 is the panel's
    // page(0); the tab panel must already be built, or NilCheck throws.
    if (r.page > 0)
        parent = qv::NilCheck(TabPanel, "TabPanel")->page(r.page - 1);
    QWidget* made = qv::NilCheck(makeControl(r.kind, parent), r.name);

    // 2. Register it under its name.
    made->setObjectName(name);
    // A repeated name replaces the earlier widget in m_controls, while m_order lists the name
    // twice.
    m_controls.insert(name, made);
    m_order.append(name);
    AssignAccessor(name, made);

    // 3. Its stored picture, before the record.
    if (r.picture) {
        const QString picture = QString::fromLatin1(r.picture);
        QWidget* w = Registered(name);
        // Buttons show the picture through SetButtonPicture. A picture box keeps the name in its
        // "picture" property and shows an image only when StoredPictures has one by that name;
        // other kinds ignore the picture.
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            SetButtonPicture(button, picture);
        } else if (auto* box = qobject_cast<PictureBox*>(w)) {
            box->setProperty("picture", picture);
            if (const QImage* image = StoredPictures::ByName(picture))
                box->setPixmap(QPixmap::fromImage(*image));
        }
    }

    // 4. The design-time record.
    QWidget* w = Registered(name);
    // Only the tab panel moves down by the menu bar's height; every other record's rect is used as
    // it stands, and for a control on a page it is in the panel's coordinates.
    if (r.kind == Kind::TabPanel)
        w->setGeometry(r.rect.translated(0, m_menuHeight));
    else
        w->setGeometry(r.rect);
    if (r.font != Font::None)
        w->setFont(fontFor(r.font));
    if (!r.helpTag.isEmpty())
        w->setToolTip(r.helpTag);
    // Hidden controls are hidden explicitly; the rest keep Qt's default and show with their
    // parent.
    if (r.flags & Hidden)
        w->setVisible(false);
    w->setEnabled(!(r.flags & Disabled));
    // ClickFocus with TabStop gives StrongFocus, so click or Tab; ClickFocus alone gives click
    // only. Without ClickFocus the control never takes focus even when TabStop is set, and
    // ApplyTabOrder skips it.
    if (r.flags & ClickFocus)
        w->setFocusPolicy((r.flags & TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
    else
        w->setFocusPolicy(Qt::NoFocus);
    // ApplyTabOrder reads tabIndex and tabStop back from these properties.
    w->setProperty("tabIndex", r.tabIndex);
    w->setProperty("tabStop", bool(r.flags & TabStop));
    if (r.mask)
        w->setProperty("mask", QString::fromLatin1(r.mask));

    switch (r.kind) {
    case Kind::TabPanel: {
        auto* panel = static_cast<TabPanelControl*>(w);
        // The text holds the captions separated by carriage returns, one page each: A, CR, B, CR,
        // C makes three pages.
        panel->SetCaptions(r.text.split(QLatin1Char('\r')));
        panel->setCurrentIndex(0);
        panel->setMouseTracking(true);
        break;
    }
    case Kind::Canvas:
        break;
    case Kind::Label: {
        auto* label = static_cast<QLabel*>(w);
        label->setText(r.text);
        label->setWordWrap(false);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        if (r.flags & Centred)
            label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        // Caption labels draw their text in grey.
        if (r.flags & Caption) {
            QPalette pal = label->palette();
            pal.setColor(QPalette::WindowText, QColor(100, 100, 100));
            label->setPalette(pal);
        }
        break;
    }
    case Kind::Slider: {
        auto* slider = static_cast<QSlider*>(w);
        slider->setRange(0, 100);
        slider->setSingleStep(1);
        slider->setPageStep(20);
        slider->setTickPosition(QSlider::NoTicks);
        slider->setTracking(true);
        // The text is the starting value: text that is not a number reads as 0, and the slider
        // keeps the value within 0 to 100.
        slider->setValue(r.text.toInt());
        break;
    }
    case Kind::TextField: {
        auto* field = static_cast<QLineEdit*>(w);
        field->setText(r.text);
        // Framed decides whether the field draws a frame; the base is set to white whatever the
        // style's palette says.
        field->setFrame(r.flags & Framed);
        if (r.flags & RightAligned)
            field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (r.mask)
            field->setValidator(maskValidator(r.mask, field));
        QPalette pal = field->palette();
        pal.setColor(QPalette::Base, Qt::white);
        field->setPalette(pal);
        break;
    }
    case Kind::Arrows:
        break;
    case Kind::ComboBox: {
        auto* box = static_cast<QComboBox*>(w);
        // The box is editable so typed text stays shown, but typing adds no items and offers no
        // completions; the record's text is its only item.
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
        box->addItem(r.text);
        box->setCurrentIndex(0);
        break;
    }
    case Kind::BevelButton: {
        auto* button = static_cast<QToolButton*>(w);
        button->setText(r.text);
        button->setCheckable(false);
        // Icon-only buttons are flat until hovered; text buttons keep a raised face.
        if (r.flags & IconOnly) {
            button->setAutoRaise(true);
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        } else {
            button->setAutoRaise(false);
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        }
        if (r.flags & WhiteFace)
            setFace(button, Qt::white);
        // With both face flags set, black wins because it is applied last.
        if (r.flags & BlackFace)
            setFace(button, Qt::black);
        break;
    }
    case Kind::TextArea: {
        auto* area = static_cast<QPlainTextEdit*>(w);
        area->setPlainText(asLines(r.text));
        area->setReadOnly(r.flags & ReadOnly);
        area->setFrameShape((r.flags & Framed) ? QFrame::StyledPanel : QFrame::NoFrame);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab moves the focus on instead of typing a tab character; ReadOnly also decides whether
        // keyPressEvent lets keys typed in this area drive the grid.
        area->setTabChangesFocus(true);
        QPalette pal = area->palette();
        pal.setColor(QPalette::Base, Qt::white);
        area->setPalette(pal);
        break;
    }
    case Kind::CheckBox: {
        auto* box = static_cast<QCheckBox*>(w);
        box->setText(r.text);
        box->setChecked(r.flags & Ticked);
        break;
    }
    case Kind::PictureBox:
        break;
    }
    // Option lists and the slider only follow the wheel where a handler asks for it.
    if (r.kind == Kind::ComboBox || r.kind == Kind::Slider)
        ControlEvents::Of(w)->ignoreWheel = true;
    // Every control passes its help tag's line breaks on to the tooltip.
    ControlEvents::Of(w);

    // 5. Its events, in the record's order.
    QStringList events;
    // Each binding's event name is recorded in order in the "events" property; an unknown name
    // makes Bind throw, which ends Build for this record.
    for (const Binding& b : r.events) {
        Bind(Registered(name), b);
        events.append(QString::fromLatin1(b.event));
    }
    w->setProperty("events", events);
}

void ControlWindow::Bind(QWidget* control, const Binding& b)
{
    const QString event = QString::fromLatin1(b.event);
    // Wraps a binding whose handler is an Action member as a plain call; std::get throws
    // std::bad_variant_access if the binding holds another kind of handler.
    auto action = [&]() -> std::function<void()> {
        const auto fn = std::get<cwlayout::Action>(b.handler);
        return [this, fn] { (this->*fn)(); };
    };

    if (event == QLatin1String("Action")) {
        // Checkboxes are tested first because they are also QAbstractButtons; other buttons answer
        // clicked, with the handler run through qv::Guard.
        if (auto* box = qobject_cast<QCheckBox*>(control)) {
            qv::Bind(box, action());
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            auto fn = action();
            connect(button, &QAbstractButton::clicked, this, [fn] { qv::Guard(fn); });
        }
    } else if (event == QLatin1String("TextChange") || event == QLatin1String("TextChanged")
               || event == QLatin1String("ValueChanged")) {
        // The three change names share one path: the widget's class picks the qv::Bind overload,
        // and any other class is left unbound.
        if (auto* field = qobject_cast<QLineEdit*>(control))
            qv::Bind(field, action());
        else if (auto* area = qobject_cast<QPlainTextEdit*>(control))
            qv::Bind(area, action());
        else if (auto* box = qobject_cast<QComboBox*>(control))
            qv::Bind(box, action());
        else if (auto* slider = qobject_cast<QSlider*>(control))
            qv::Bind(slider, action());
    } else if (event == QLatin1String("Open")) {
        // Open handlers are only stored here, in binding order; no signal is connected to them.
        m_openHandlers.append(action());
    } else if (event == QLatin1String("Up") || event == QLatin1String("Down")) {
        auto* arrows = qobject_cast<UpDownArrows*>(control);
        // Each arrow event connects one signal, so a held press calls the handler again on every
        // repeat.
        auto fn = action();
        if (event == QLatin1String("Up"))
            connect(arrows, &UpDownArrows::up, this, [fn] { qv::Guard(fn); });
        else
            connect(arrows, &UpDownArrows::down, this, [fn] { qv::Guard(fn); });
    } else if (event == QLatin1String("MouseWheel")) {
        const auto fn = std::get<cwlayout::Wheel>(b.handler);
        // Wheel, key and mouse handlers go into the control's relay, and their boolean answers
        // decide whether the control still sees the event.
        ControlEvents::Of(control)->wheel = [this, fn](int x, int y, int dx, int dy) { return (this->*fn)(x, y, dx, dy); };
    } else if (event == QLatin1String("KeyDown")) {
        const auto fn = std::get<cwlayout::Key>(b.handler);
        ControlEvents::Of(control)->keyDown = [this, fn](const QString& key) { return (this->*fn)(key); };
    } else if (event == QLatin1String("MouseEnter")) {
        ControlEvents::Of(control)->enter = action();
    } else if (event == QLatin1String("MouseMove")) {
        const auto fn = std::get<cwlayout::Point>(b.handler);
        // Mouse tracking is turned on so that moves with no button held reach the relay.
        control->setMouseTracking(true);
        ControlEvents::Of(control)->move = [this, fn](int x, int y) { (this->*fn)(x, y); };
    } else if (event == QLatin1String("MouseDrag")) {
        const auto fn = std::get<cwlayout::Point>(b.handler);
        ControlEvents::Of(control)->drag = [this, fn](int x, int y) { (this->*fn)(x, y); };
    } else if (event == QLatin1String("MouseDown")) {
        const auto fn = std::get<cwlayout::PointAnswer>(b.handler);
        ControlEvents::Of(control)->down = [this, fn](int x, int y) { return (this->*fn)(x, y); };
    } else if (event == QLatin1String("Paint")) {
        const auto fn = std::get<cwlayout::Paint>(b.handler);
        qobject_cast<Canvas*>(control)->onPaint = [this, fn](QPainter& g) { (this->*fn)(g); };
    } else {
        // Any other event name throws.
        throw qv::NilObjectException("unknown control event " + event.toStdString());
    }
}

void ControlWindow::ApplyTabOrder()
{
    // Candidates are gathered in creation order and then stable-sorted by tabIndex, so equal
    // indices keep that order: A(3), B(1), C(1) become B, C, A.
    QList<QWidget*> chain;
    for (const QString& name : m_order) {
        QWidget* w = m_controls.value(name);
        // Controls that cannot take focus stay out even when tabStop is set.
        if (w && w->property("tabStop").toBool() && w->focusPolicy() != Qt::NoFocus)
            chain.append(w);
    }
    std::stable_sort(chain.begin(), chain.end(), [](QWidget* a, QWidget* b) {
        return a->property("tabIndex").toInt() < b->property("tabIndex").toInt();
    });
    // Each adjacent pair is chained; with fewer than two controls, Qt's own order stays.
    for (int k = 1; k < chain.size(); ++k)
        QWidget::setTabOrder(chain[k - 1], chain[k]);
}

// ---- the window's measures ----

int ControlWindow::Left() const { return geometry().x(); }
int ControlWindow::Top() const { return geometry().y(); }
int ControlWindow::Width() const { return width(); }
// Height leaves out the menu bar, so it matches the content height that SetHeight takes.
int ControlWindow::Height() const { return height() - m_menuHeight; }

void ControlWindow::SetLeft(int left)
{
    // Only the position changes; the size is kept.
    setGeometry(QRect(QPoint(left, geometry().y()), size()));
}

void ControlWindow::SetTop(int top)
{
    setGeometry(QRect(QPoint(geometry().x(), top), size()));
}

// The window keeps within its design limits: 28 to 240 wide, up to 672 high; the user
// cannot resize it, so its size is fixed at whatever code sets.
void ControlWindow::SetWidth(int width)
{
    // Out-of-range widths are clamped, not refused: 300 becomes 240 and 10 becomes 28.
    setFixedWidth(std::clamp(width, 28, 240));
    PlaceContent();
}

void ControlWindow::SetHeight(int height)
{
    // The content height is clamped to 0..kIconsHeight and the menu bar's height is added on top,
    // so SetHeight(kBasicHeight) gives a window kBasicHeight + m_menuHeight tall.
    setFixedHeight(std::clamp(height, 0, kIconsHeight) + m_menuHeight);
    PlaceContent();
}

void ControlWindow::PlaceContent()
{
    // The menu bar follows the window's width only when it is drawn inside the window.
    if (m_menuBar && m_menuHeight > 0)
        m_menuBar->setGeometry(0, 0, width(), m_menuHeight);
    // Qt delivers the resize of a hidden window only when it is shown; the tab panel
    // follows at once all the same.
    if (TabPanel)
        Event_Resizing();
}

int ControlWindow::PaletteModeHeight(const QString& mode)
{
    if (qv::SameText(mode, QStringLiteral("Basic")))
        return kBasicHeight;
    if (qv::SameText(mode, QStringLiteral("Advanced")))
        return kAdvancedHeight;
    if (qv::SameText(mode, QStringLiteral("Expert")))
        return kExpertHeight;
    if (qv::SameText(mode, QStringLiteral("Icons")))
        return kIconsHeight;
    // Any other text gives 0, which SetHeight turns into a window only as tall as its menu bar.
    return 0;
}
