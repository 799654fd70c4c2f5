/*
 * Builds a fixed support-request form whose buttons copy the filled-in form, start an email, take
 * a screenshot or open help pages, each handler running inside qv::Guard. The copy command joins
 * the five fields and the about box's build code into carriage-return-separated text on the
 * clipboard. The screenshot command switches the control window's tab and turns the overlay's
 * border off through ScreenshotScene. It then captures, in device pixels, the rectangle covering
 * both the overlay and the control window, and puts the image on the clipboard. ScreenshotScene
 * puts the border and tab back both on the normal path and when an exception unwinds. Closing the
 * window deletes it.
 */
#include "windows/SupportWindow.h"

#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "platform/Seams.h"
#include "util/Fault.h"
#include "util/Numbers.h"
#include "windows/AboutBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

namespace {

// This is the line separator in the form text, and it also ends each step label.
const QChar kCR(13);

template <typename T>
T* place(T* control, const char* name, int left, int top, int width, int height, const QFont& font)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    control->setFont(font);
    return control;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect at, const QFont& font,
                  Qt::Alignment align, bool multiLine)
{
    auto* label = place(new QLabel(text, parent), name, at.x(), at.y(), at.width(), at.height(), font);
    // Plain text, so characters such as < or & in captions show as typed rather than being read as
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align);
    label->setWordWrap(multiLine);
    // The labels accept no text selection and no link clicks.
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

// A bold instruction line; its text ends with one carriage return.
QLabel* makeStep(QWidget* parent, const char* name, const QString& text, QRect at)
{
    // Step lines are bold, top-aligned and word-wrapped, so the two-line steps fit their
    // 48-pixel-high boxes.
    return makeLabel(parent, name, text + kCR, at, qv::SystemFont(14, true), Qt::AlignLeft | Qt::AlignTop, true);
}

QLabel* makeKey(QWidget* parent, const char* name, const char* text, QRect at)
{
    return makeLabel(parent, name, QString::fromLatin1(text), at, qv::SystemFont(12),
                     Qt::AlignRight | Qt::AlignVCenter, false);
}

QLineEdit* makeField(QWidget* parent, const char* name, QRect at)
{
    auto* field = place(new QLineEdit(parent), name, at.x(), at.y(), at.width(), at.height(), qv::SystemFont(12));
    field->setFrame(true);
    return field;
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, QRect at, const QFont& font,
                        bool isDefault)
{
    auto* button =
        place(new QPushButton(QString::fromLatin1(caption), parent), name, at.x(), at.y(), at.width(), at.height(), font);
    button->setDefault(isDefault);
    // No button is auto-default: a default comes only from isDefault, never from a button gaining
    // focus.
    button->setAutoDefault(false);
    return button;
}

// The overlay drawn without its border band, border line and notes for the screenshot, and
// the control palette on its Options page; both put back however the command ends.
class ScreenshotScene {
public:
    // The border setting is saved before being replaced with the no-border word. The constructor
    // does not redraw, so the caller must.
    ScreenshotScene(MyOverlay& overlay, ControlWindow& cw) : m_overlay(overlay), m_cw(cw), m_kept(ControlModule::BorderType)
    {
        ControlModule::BorderType = LanguageModule::WordNoBorder;
    }
    ScreenshotScene(const ScreenshotScene&) = delete;
    ScreenshotScene& operator=(const ScreenshotScene&) = delete;

    // The normal end; a failing redraw goes on to the caller.
    void Restore()
    {
        // The flag is cleared before the redraw, so the destructor does nothing afterwards, even
        // when that redraw throws.
        if (!m_active)
            return;
        m_active = false;
        ControlModule::BorderType = m_kept;
        m_overlay.RedrawGrid();
        m_cw.TabPanel->setCurrentIndex(0);
    }

    ~ScreenshotScene()
    {
        if (!m_active)
            return;
        // The border and tab are put back before the redraw, so a redraw that throws cannot leave
        // them changed.
        ControlModule::BorderType = m_kept;
        m_cw.TabPanel->setCurrentIndex(0);
        // A destructor is noexcept by default, and an exception escaping it would call
        // std::terminate, so any exception from this redraw is swallowed.
        try {
            m_overlay.RedrawGrid();
        } catch (...) {
            // Already unwinding from the command's own error, which is the one to report.
        }
    }

private:
    MyOverlay& m_overlay;
    ControlWindow& m_cw;
    QString m_kept;
    bool m_active = true;
};

} // namespace

SupportWindow::SupportWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("SupportWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Quorvane Problem Report / Support Request"));
    setFixedSize(600, 616);

    // This font is used for the four action buttons down the right side.
    const QFont tahoma = qv::TahomaFont(11);
    // Created top to bottom, which is also the focus order.
    InstallFAQbttn = makeButton(this, "InstallFAQbttn", "User Guide", {209, 7, 180, 35}, qv::SystemFont(11), false);
    GenSupportBttn =
        makeButton(this, "GenSupportBttn", "General Support FAQ's", {400, 7, 180, 35}, qv::SystemFont(11), false);
    StaticText1 = makeLabel(this, "StaticText1",
                            QStringLiteral("To report a problem or request help, please do the following for the best "
                                           "service:"),
                            {19, 55, 561, 21}, qv::SystemFont(14, true), Qt::AlignLeft | Qt::AlignTop, true);
    SupportStep1 =
        makeStep(this, "SupportStep1", QStringLiteral("Step 1) Complete the information below:"), {19, 88, 561, 22});
    StaticText2 = makeKey(this, "StaticText2", "Name:", {19, 122, 140, 24});
    NameFld = makeField(this, "NameFld", {185, 122, 395, 24});
    StaticText4 = makeKey(this, "StaticText4", "Email Address:", {19, 157, 140, 24});
    EmailFld = makeField(this, "EmailFld", {185, 157, 395, 24});
    StaticText5 = makeKey(this, "StaticText5", "Computer OS / Version:", {19, 193, 140, 24});
    ComputerOSFld = makeField(this, "ComputerOSFld", {185, 193, 395, 24});
    StaticText6 = makeKey(this, "StaticText6", "Firewall / Security Software:", {9, 229, 150, 24});
    FirewallFld = makeField(this, "FirewallFld", {186, 230, 394, 24});
    StaticText7 = makeKey(this, "StaticText7", "Description of Issue: ", {19, 266, 140, 24});
    IssueFld = place(new QPlainTextEdit(this), "IssueFld", 185, 266, 395, 94, qv::SystemFont(12));
    // The vertical scroll bar is shown even when the text fits.
    IssueFld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of inserting a tab character, which keeps the
    // keyboard order through the form.
    IssueFld->setTabChangesFocus(true);
    SupportCopyBttn = makeButton(this, "SupportCopyBttn", "Copy", {500, 375, 80, 31}, tahoma, true);
    SupportStep2 = makeStep(this, "SupportStep2", QStringLiteral("Step 2) Click on the Copy button:"), {19, 379, 469, 22});
    SupportEmailBttn = makeButton(this, "SupportEmailBttn", "Email", {500, 409, 80, 31}, tahoma, true);
    StaticText9 = makeStep(this, "StaticText9",
                           QStringLiteral("Step 3) Click on Email button or open your Email program:"),
                           {19, 413, 469, 22});
    SupportStep4 = makeStep(this, "SupportStep4",
                            QStringLiteral("Step 4) Select the Paste option (Ctl-V) in your email program to paste the "
                                           "support request into the body of your email."),
                            {19, 447, 469, 48});
    ScreenshotBttn = makeButton(this, "ScreenshotBttn", "Screenshot", {500, 490, 80, 31}, tahoma, true);
    SupportStep5 =
        makeStep(this, "SupportStep5", QStringLiteral("Step 5) Click on the Screenshot button:"), {19, 494, 561, 22});
    SupportStep6 = makeStep(this, "SupportStep6",
                            QStringLiteral("Step 6) If available, select the Paste Special or Paste Image option in "
                                           "your email program to paste the screenshot image into your email."),
                            {19, 522, 469, 48});
    SupportCloseBttn = makeButton(this, "SupportCloseBttn", "Close", {500, 565, 80, 31}, tahoma, true);
    SupportStep7 = makeStep(this, "SupportStep7",
                            QStringLiteral("Step 7) Send your email to ") + qv::SupportMailAddress()
                                + QStringLiteral(".  Thank you."),
                            {19, 569, 561, 22});
    // The wide step labels reach under the buttons of their rows; the buttons lie above,
    // so their texts are fitted to the part left of the buttons.
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        qv::FitText(label, label == SupportStep5 || label == SupportStep7 ? 469 : 0);
    // The buttons are raised above the labels made after them, so the overlapping parts of those
    // labels never catch a click meant for a button.
    for (QPushButton* b : {SupportCopyBttn, SupportEmailBttn, ScreenshotBttn, SupportCloseBttn})
        b->raise();

    // Connects a button's click to a member-function pointer, which runs inside qv::Guard on each
    // click.
    const auto bind = [this](QPushButton* button, void (SupportWindow::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { qv::Guard([this, handler] { (this->*handler)(); }); });
    };
    bind(InstallFAQbttn, &SupportWindow::InstallFAQbttn_Action);
    bind(GenSupportBttn, &SupportWindow::GenSupportBttn_Action);
    bind(SupportCopyBttn, &SupportWindow::SupportCopyBttn_Action);
    bind(SupportEmailBttn, &SupportWindow::SupportEmailBttn_Action);
    bind(ScreenshotBttn, &SupportWindow::ScreenshotBttn_Action);
    bind(SupportCloseBttn, &SupportWindow::SupportCloseBttn_Action);
    // The Close button is also the cancel button.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, SupportCloseBttn, &QPushButton::click);
}

void SupportWindow::Open()
{
    show(); // visible when made
}

QString SupportWindow::FormText(const QString& name, const QString& email, const QString& os,
                                const QString& firewall, const QString& issue, const QString& buildCode)
{
    // Example: with name A, every other field empty and build code B, the text is 'Name: A',
    // 'Email: ', 'OS: ', 'Firewall: ' and 'Issue: ' on their own lines, then a blank line, the
    // reference heading, another blank line, ' / B' and two final carriage returns.
    return QStringLiteral("Name: ") + name + kCR + QStringLiteral("Email: ") + email + kCR + QStringLiteral("OS: ")
           + os + kCR + QStringLiteral("Firewall: ") + firewall + kCR + QStringLiteral("Issue: ") + issue + kCR + kCR
           + QStringLiteral("Quorvane Reference Information - Do Not Change: ") + kCR + kCR + QStringLiteral(" / ")
           + buildCode + kCR + kCR;
}

QRect SupportWindow::Union(const QRect& a, const QRect& b)
{
    // Right and bottom are taken as x + width and y + height, one past the last pixel. Example:
    // (0,0,100,50) and (80,40,50,50) give (0,0,130,90).
    const int left = std::min(a.x(), b.x());
    const int top = std::min(a.y(), b.y());
    const int right = std::max(a.x() + a.width(), b.x() + b.width());
    const int bottom = std::max(a.y() + a.height(), b.y() + b.height());
    return QRect(left, top, right - left, bottom - top);
}

void SupportWindow::SupportCopyBttn_Action()
{
    // Read through the about box's accessor, which makes the box when there is none.
    const QString buildCode = AboutBox::Instance()->QVBuildCode->text();
    const QString text = FormText(NameFld->text(), EmailFld->text(), ComputerOSFld->text(), FirewallFld->text(),
                                  IssueFld->toPlainText(), buildCode);
    // The clipboard holds only the plain form text.
    qv::NilCheck(QGuiApplication::clipboard(), "clipboard")->setText(text);
    // After copying, the control window's second tab is brought to the front.
    ControlWindow::Instance()->TabPanel->setCurrentIndex(1);
}

void SupportWindow::SupportEmailBttn_Action()
{
    // The form is not attached to the email; step 4 asks the user to paste it from the clipboard.
    platform::dialogs().OpenUrl(qv::MailLink(qv::SupportMailAddress()));
}

void SupportWindow::ScreenshotBttn_Action()
{
    ControlWindow* cw = ControlWindow::Instance();
    MyOverlay& overlay = Overlay();
    QClipboard* clipboard = qv::NilCheck(QGuiApplication::clipboard(), "clipboard");

    // The tab and the overlay's visibility are set before the scene is made, and the scene's
    // restore returns the tab to the first page either way.
    cw->TabPanel->setCurrentIndex(1);
    overlay.SetVisible(true);
    // Clearing the clipboard first means a failed capture leaves empty text on it, not an earlier
    // copy of the form.
    clipboard->setText(QString());
    // From here on the border is off; the scene puts it back in Restore or, if an exception
    // unwinds, in its destructor.
    ScreenshotScene scene(overlay, *cw);
    // The overlay is redrawn without its border, so the capture shows that state.
    overlay.RedrawGrid();

    // Window positions are in screen coordinates; the screenshot takes device pixels.
    const QRect both = Union(QRect(overlay.Left(), overlay.Top(), overlay.Width(), overlay.Height()), cw->geometry());
    // Screen coordinates are multiplied by the main screen's scale. Example: at a scale of 1.5, a
    // rectangle at x 100 with width 800 becomes x 150 with width 1200.
    const double scale = platform::MainScreenScale();
    // Each scaled value is clamped to plus or minus one billion before the cast, which is inside a
    // 32-bit int's range, so the conversion cannot overflow.
    constexpr int64_t limit = 1'000'000'000;
    const auto device = [&](int v) { return int(qv::RoundClamped(double(v) * scale, -limit, limit)); };
    const QImage shot =
        platform::ScreenshotRect(device(both.x()), device(both.y()), device(both.width()), device(both.height()));
    // A null image means the capture failed; the clipboard then keeps the empty text set above.
    if (!shot.isNull()) {
        // The picture beside the empty text, on the same clipboard.
        auto* data = new QMimeData;
        data->setText(QString());
        data->setImageData(shot);
        // The clipboard takes ownership of the QMimeData object.
        clipboard->setMimeData(data);
    }
    // The scene is restored before the failure message, so the message appears with the border and
    // the first tab back in place.
    scene.Restore();
    if (shot.isNull())
        platform::dialogs().Message(this, windowTitle(),
                                    QStringLiteral("The screen under the grid and the control palette could not be "
                                                   "captured."));
}

void SupportWindow::SupportCloseBttn_Action()
{
    // Closing deletes the window because of WA_DeleteOnClose.
    Instance()->close();
}

void SupportWindow::InstallFAQbttn_Action()
{
    // Both help buttons open a page that qv::MakerPage builds from a path.
    platform::dialogs().OpenUrl(qv::MakerPage(QStringLiteral("/user-guide/")));
}

void SupportWindow::GenSupportBttn_Action()
{
    platform::dialogs().OpenUrl(qv::MakerPage(QStringLiteral("/faq/")));
}
