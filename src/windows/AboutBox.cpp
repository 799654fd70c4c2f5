/*
 * Builds the about window from fixed-geometry labels and buttons and ties its place on screen to
 * ControlModule. Alongside it are shared helpers for the support and download links and for faces
 * fitted to fixed layouts. The constructor lays out the controls and wires the buttons through
 * Guard; SingleInstance then calls Open, which applies the current language before Event_Open
 * moves and shows the window. Closing stores the position and, through WA_DeleteOnClose, ends the
 * instance, so the next Instance call builds a new window at that place. The buttons hand a mail
 * link and a web link to the platform dialogs.
 */
#include "windows/AboutBox.h"

#include "app/ControlModule.h"
#include "localisation/LanguageModule.h"
#include "platform/Seams.h"
#include "util/Fault.h"
#include "windows/DataWindow.h"

#include <QApplication>
#include <algorithm>
#include <QCloseEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <QWindowStateChangeEvent>

namespace qv {

QString SupportMailAddress()
{
    return QStringLiteral("support@quorvane.com");
}

QString MakerPage(const QString& path)
{
    QUrl url;
    // Built with QUrl, so FullyEncoded turns spaces and other unsafe characters in the path into
    // percent codes.
    url.setScheme(QStringLiteral("https"));
    url.setHost(QStringLiteral("www.quorvane.com"));
    url.setPath(path);
    return url.toString(QUrl::FullyEncoded);
}

// For example, "x?cc=y@host" becomes "mailto:x%3Fcc%3Dy@host", since only '@' and unreserved
// characters are left unencoded.
QString MailLink(const QString& address)
{
    // Whatever the address holds, it stays one address: '?', '&', '#' and line breaks
    // are encoded, so nothing can add a subject, a body or further recipients.
    return QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(address, "@"));
}

QFont TahomaFont(int pixelSize)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    // QFontInfo reports the face actually matched; when a substitute was chosen, stretch 80
    // narrows it to keep captions within widths laid out for the named face.
    if (!QFontInfo(font).family().startsWith(QStringLiteral("Tahoma"), Qt::CaseInsensitive))
        font.setStretch(80);
    return font;
}

QFont SystemFont(int pixelSize, bool bold)
{
    // Takes the application's face at a pixel size, so the layout does not scale with point-based
    // DPI.
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void FitText(QLabel* label, int width)
{
    const int w = width > 0 ? width : label->width();
    const int h = label->height();
    const QString text = label->text();
    const auto fits = [&](const QFont& font) {
        const QFontMetrics metrics(font);
        if (label->wordWrap())
            return metrics.boundingRect(QRect(0, 0, w, 1 << 20), Qt::TextWordWrap, text).height() <= h;
        return metrics.horizontalAdvance(text) <= w && metrics.height() <= h;
    };
    QFont font = label->font();
    const int designSize = font.pixelSize();
    // Stretch steps through 95, 90, 85, 80 and 75, then stops.
    for (int stretch = 100; !fits(font) && stretch > 75; stretch -= 5)
        font.setStretch(stretch - 5);
    // Not below two thirds of the design size: a text still too long is cut as designed.
    while (!fits(font) && font.pixelSize() > std::max(6, designSize * 2 / 3))
        font.setPixelSize(font.pixelSize() - 1);
    // A 12 px design face shrinks to no less than 8 px, and the last face tried is kept even if
    // the text still does not fit.
    label->setFont(font);
}

} // namespace qv

namespace {

template <typename T>
T* place(T* control, const char* name, int left, int top, int width, int height, const QFont& font)
{
    // The object name is set so controls can be found by name, as ApplyToWindow and tests may do.
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    control->setFont(font);
    return control;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height,
                  const QFont& font, bool multiLine)
{
    auto* label = place(new QLabel(text, parent), name, left, top, width, height, font);
    // Plain text, so no character in the notice is read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | (multiLine ? Qt::AlignTop : Qt::AlignVCenter));
    label->setWordWrap(multiLine);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setMouseTracking(true); // moves over a label reach the window's pointer handler
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, int left)
{
    // All buttons share one row at y 342 with size 80 by 31 and differ only in their left edge.
    auto* button = place(new QPushButton(QString::fromLatin1(caption), parent), name, left, 342, 80, 31,
                         qv::TahomaFont(11));
    button->setDefault(true);
    return button;
}

} // namespace

QString AboutBox::DesignNotice()
{
    // Paragraphs apart by an empty line; a label breaks lines at a line feed.
    const QChar cr(10);
    return QStringLiteral("Copyright 2008-2022 Quorvane Software. All rights reserved.") + cr + cr
           + QStringLiteral("Quorvane is developed by the Quorvane development team.") + cr + cr
           + QStringLiteral("Please send comments, suggestions and problem reports to ") + qv::SupportMailAddress()
           + QStringLiteral(".") + cr + cr
           + QStringLiteral("The most recent version is always available at www.quorvane.com/download/.");
}

// With CustomizeWindowHint, only the title, the close button and the minimize button appear, so
// there is no maximize button.
AboutBox::AboutBox()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    // Deleting on close clears the QPointer held by SingleInstance, which is what ends the
    // instance.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About Quorvane"));
    setFixedSize(290, 386);
    setMouseTracking(true);

    Version = makeLabel(this, "Version", QStringLiteral("Quorvane Velora"), 16, 8, 249, 25, qv::SystemFont(16, true),
                        false);
    QVBuildCode = makeLabel(this, "QVBuildCode", QStringLiteral("2022.07.04"), 16, 34, 70, 14, qv::SystemFont(9),
                            false);
    AWNoticeText = makeLabel(this, "AWNoticeText", DesignNotice(), 15, 54, 250, 257, qv::SystemFont(11), true);
    // Fitted right after creation, at the design geometry and face.
    for (QLabel* label : {Version, QVBuildCode, AWNoticeText})
        qv::FitText(label);

    AWEmailBttn = makeButton(this, "AWEmailBttn", "Email", 15);
    AWDownloadBttn = makeButton(this, "AWDownloadBttn", "Download", 105);
    AWCloseBttn = makeButton(this, "AWCloseBttn", "Close", 194);
    // Tab moves from Close to Download to Email.
    setTabOrder(AWCloseBttn, AWDownloadBttn);
    setTabOrder(AWDownloadBttn, AWEmailBttn);

    // Each click handler runs inside Guard, so exceptions go to the unhandled path instead of
    // through Qt.
    connect(AWEmailBttn, &QPushButton::clicked, this, [this] { qv::Guard([this] { AWEmailBttn_Action(); }); });
    connect(AWDownloadBttn, &QPushButton::clicked, this, [this] { qv::Guard([this] { AWDownloadBttn_Action(); }); });
    connect(AWCloseBttn, &QPushButton::clicked, this, [this] { qv::Guard([this] { AWCloseBttn_Action(); }); });
}

void AboutBox::Open()
{
    // The language is applied before Event_Open shows the window, so it never appears with the
    // design texts first.
    AWNoticeText_Open();
    Event_Open();
}

void AboutBox::AWNoticeText_Open()
{
    // A box made after a language switch takes that language's texts; nothing else is
    // hidden or re-translated for it.
    LanguageModule::ApplyToWindow(this);
}

void AboutBox::Event_Open()
{
    move(int(ControlModule::PositionAWLeft), int(ControlModule::PositionAWTop));
    show(); // visible when made
    update();
}

void AboutBox::Event_Restore()
{
    // Only a close updates the stored position, so a move made while the window was open is undone
    // by a restore from minimized.
    move(int(ControlModule::PositionAWLeft), int(ControlModule::PositionAWTop));
}

void AboutBox::Event_Close()
{
    // Saved here so the next instance opens at this place.
    ControlModule::PositionAWTop = y();
    ControlModule::PositionAWLeft = x();
    ControlModule::VisibleStatusAW = false;
}

void AboutBox::Event_MouseMove(int, int)
{
    DataWindow::ArrowPointer();
}

void AboutBox::AWEmailBttn_Action()
{
    platform::dialogs().OpenUrl(qv::MailLink(qv::SupportMailAddress()));
}

void AboutBox::AWDownloadBttn_Action()
{
    platform::dialogs().OpenUrl(qv::MakerPage(QStringLiteral("/download/")));
}

void AboutBox::AWCloseBttn_Action()
{
    close();
    ControlModule::VisibleStatusAW = false;
}

void AboutBox::closeEvent(QCloseEvent* event)
{
    qv::Guard([this] { Event_Close(); });
    // The close is always accepted: an exception in Event_Close is routed by Guard and the window
    // still closes.
    event->accept();
}

void AboutBox::mouseMoveEvent(QMouseEvent* event)
{
    // The position is in this window's coordinates; the base handler still runs afterwards.
    const QPoint at = event->position().toPoint();
    qv::Guard([this, at] { Event_MouseMove(at.x(), at.y()); });
    QWidget::mouseMoveEvent(event);
}

void AboutBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        // Only a change that leaves the minimized state counts as a restore.
        if ((old & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
            qv::Guard([this] { Event_Restore(); });
    }
    QWidget::changeEvent(event);
}
