/*
 * Builds a modal bug-report dialog by hand. CreateControls makes every control and records, for
 * each one, a rectangle in design coordinates of a 600×500 window and the edges it is anchored to;
 * PlaceControls recomputes all geometry from these on every resize and show. The constructor then
 * runs the controls' _Open handlers, which fill the detail fields, and then Event_Open, which
 * starts a one-minute single-shot AutoSendTimer that a tab change or an edit of the description or
 * steps stops. MakeReport reads every control into ReportText::ReportFields and returns the lines
 * ReportText builds from them.
 */
#include "reporter/BugReporter.h"

#include "platform/Seams.h"
#include "reporter/ReportText.h"
#include "reporter/SystemInfo.h"
#include "util/Fault.h"
#include "util/Notify.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

namespace {

// The window edges a control keeps its distance to when the window is resized.
enum Anchor : unsigned { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };
constexpr int kDesignWidth = 600;
constexpr int kDesignHeight = 500;

// dw and dh are how far the window exceeds 600×500. A control anchored to both opposite edges
// stretches, one anchored only to right or bottom moves, and any other stays put. Example: a
// 700×550 window gives dw 100 and dh 50, so SendButton (485, 460, 95, 20) moves to (585, 510) and
// Tab (20, 14, 560, 434) becomes 660×484.
QRect anchored(const QRect& design, unsigned anchors, int dw, int dh)
{
    QRect r = design;
    if ((anchors & kLeft) && (anchors & kRight))
        r.setWidth(design.width() + dw);
    else if (anchors & kRight)
        r.moveLeft(design.left() + dw);
    if ((anchors & kTop) && (anchors & kBottom))
        r.setHeight(design.height() + dh);
    else if (anchors & kBottom)
        r.moveTop(design.top() + dh);
    return r;
}

QPlainTextEdit* makeTextArea(QWidget* parent, const char* name)
{
    auto* area = new QPlainTextEdit(parent);
    area->setObjectName(QString::fromLatin1(name));
    area->setTabChangesFocus(true);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return area;
}

QLineEdit* makeField(QWidget* parent, const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

} // namespace

BugReporter::BugReporter()
{
    // Layout step.
    setWindowTitle(kBugReporterTitle());
    setObjectName(QStringLiteral("BugReporter"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(kDesignWidth, kDesignHeight);
    setMinimumSize(kDesignWidth, kDesignHeight);
    setMaximumSize(32000, 32000);
    // Centres the design-sized window on the main screen. A 1920×1080 screen gives (660, 290);
    // with no screen the size is 0×0 and the window goes to (-300, -250).
    const QSize screen = platform::MainScreenSize();
    move((screen.width() - kDesignWidth) / 2, (screen.height() - kDesignHeight) / 2);

    // The controls must exist before the _Open handlers below, which write into them.
    CreateControls();

    // The controls' open events, then the window's.
    Tab_Open();
    iName_Open();
    iCompany_Open();
    iEmail_Open();
    iComputer_Open();
    iProduct_Open();
    Event_Open();
}

BugReporter::~BugReporter()
{
    // A post still under way must not call back into a window that is going away.
    if (sock) {
        // Replies are children of the access manager, so findChildren reaches each one still alive
        // and cuts its connections to this dialog before sock is deleted.
        for (QNetworkReply* reply : sock->findChildren<QNetworkReply*>())
            reply->disconnect(this);
        delete sock;
        sock = nullptr;
    }
}

void BugReporter::CreateControls()
{
    QList<Placement>& place = m_placements;
    // Wraps a member handler so that each signal runs it inside qv::Guard. The returned lambda
    // captures this and the member pointer.
    const auto guarded = [this](void (BugReporter::*handler)()) {
        return [this, handler] { qv::Guard([this, handler] { (this->*handler)(); }); };
    };

    Status = makeLabel(this, "Status", QString());
    Status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont small = Status->font();
    // The status font is 85% of the default. A point size is scaled when one is set; otherwise the
    // pixel size is scaled, so 13 px becomes 11 px, never below 8 px.
    if (small.pointSizeF() > 0)
        small.setPointSizeF(small.pointSizeF() * 0.85);
    else
        small.setPixelSize(qMax(8, small.pixelSize() * 85 / 100));
    Status->setFont(small);
    place << Placement {Status, QRect(20, 460, 346, 20), 0};

    SendButton = new QPushButton(kSend(), this);
    SendButton->setObjectName(QStringLiteral("SendButton"));
    // Neither button is a default button, so Enter in a line field does not press it.
    SendButton->setAutoDefault(false);
    SendButton->setDefault(false);
    connect(SendButton, &QPushButton::clicked, this, guarded(&BugReporter::SendButton_Action));
    place << Placement {SendButton, QRect(485, 460, 95, 20), kRight | kBottom};

    CancelButton = new QPushButton(kCancel(), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setAutoDefault(false);
    CancelButton->setDefault(false);
    connect(CancelButton, &QPushButton::clicked, this, guarded(&BugReporter::CancelButton_Action));
    place << Placement {CancelButton, QRect(378, 460, 95, 20), kRight | kBottom};

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Timer1 repeats every 500 ms from creation on.
    Timer1->setInterval(500);
    Timer1->setSingleShot(false);
    connect(Timer1, &QTimer::timeout, this, guarded(&BugReporter::Timer1_Action));
    Timer1->start();

    sock = new QNetworkAccessManager(this);
    sock->setObjectName(QStringLiteral("sock"));

    AutoSendTimer = new QTimer(this);
    AutoSendTimer->setObjectName(QStringLiteral("AutoSendTimer"));
    // This 1-second interval is replaced by 60 seconds in Event_Open before the timer is first
    // started.
    AutoSendTimer->setInterval(1000);
    connect(AutoSendTimer, &QTimer::timeout, this, guarded(&BugReporter::AutoSendTimer_Action));

    Tab = new QTabWidget(this);
    Tab->setObjectName(QStringLiteral("Tab"));
    // Pages are created without a parent, and addTab reparents them into the tab panel's page
    // stack.
    auto* page1 = new QWidget;
    page1->setObjectName(QStringLiteral("TabPage1"));
    auto* page2 = new QWidget;
    page2->setObjectName(QStringLiteral("TabPage2"));
    Tab->addTab(page1, QStringLiteral("Description"));
    Tab->addTab(page2, QStringLiteral("Your Details"));
    Tab->setCurrentIndex(0);
    place << Placement {Tab, QRect(20, 14, 560, 434), kLeft | kTop | kRight | kBottom};

    // Page controls also get design rectangles in window coordinates, and PlaceControls converts
    // them to page coordinates.
    iDescription = makeTextArea(page1, "iDescription");
    place << Placement {iDescription, QRect(40, 134, 520, 136), kLeft | kTop | kRight | kBottom};
    StaticText4 = makeLabel(page1, "StaticText4", kDescription());
    place << Placement {StaticText4, QRect(40, 102, 520, 20), kLeft | kTop | kRight};
    StepLabel = makeLabel(page1, "StepLabel", kReproduce());
    // StepLabel and iSteps are anchored to the bottom and not the top, so they slide down while
    // iDescription above them grows.
    place << Placement {StepLabel, QRect(40, 282, 520, 20), kLeft | kRight | kBottom};
    iSteps = makeTextArea(page1, "iSteps");
    place << Placement {iSteps, QRect(40, 314, 520, 117), kLeft | kRight | kBottom};
    Reason = makeLabel(page1, "Reason", QStringLiteral("Reason..."));
    Reason->setWordWrap(true);
    Reason->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place << Placement {Reason, QRect(40, 55, 520, 35), kLeft | kTop | kRight};

    iName = makeField(page2, "iName");
    place << Placement {iName, QRect(187, 55, 373, 22), kLeft | kTop | kRight};
    LabelName = makeLabel(page2, "LabelName", kNameLabel());
    place << Placement {LabelName, QRect(40, 57, 135, 20), kLeft | kTop};
    iCompany = makeField(page2, "iCompany");
    place << Placement {iCompany, QRect(187, 89, 373, 22), kLeft | kTop | kRight};
    LabelCompany = makeLabel(page2, "LabelCompany", kCompanyLabel());
    place << Placement {LabelCompany, QRect(40, 90, 135, 20), kLeft | kTop};
    iEmail = makeField(page2, "iEmail");
    place << Placement {iEmail, QRect(187, 122, 373, 22), kLeft | kTop | kRight};
    LabelEmail = makeLabel(page2, "LabelEmail", kEmailLabel());
    place << Placement {LabelEmail, QRect(40, 123, 135, 20), kLeft | kTop};
    iComputer = makeField(page2, "iComputer");
    place << Placement {iComputer, QRect(187, 155, 373, 22), kLeft | kTop | kRight};
    LabelComputer = makeLabel(page2, "LabelComputer", kComputer());
    place << Placement {LabelComputer, QRect(40, 156, 135, 20), kLeft | kTop};
    iProduct = makeField(page2, "iProduct");
    place << Placement {iProduct, QRect(187, 188, 373, 22), kLeft | kTop | kRight};
    LabelProduct = makeLabel(page2, "LabelProduct", kProduct());
    place << Placement {LabelProduct, QRect(40, 189, 135, 20), kLeft | kTop};
    iClassification = new QComboBox(page2);
    iClassification->setObjectName(QStringLiteral("iClassification"));
    place << Placement {iClassification, QRect(187, 221, 373, 20), kLeft | kTop | kRight};
    LabelClassification = makeLabel(page2, "LabelClassification", kClassification());
    place << Placement {LabelClassification, QRect(40, 222, 135, 20), kLeft | kTop};
    LabelComment = makeLabel(page2, "LabelComment", kCommentLabel());
    place << Placement {LabelComment, QRect(40, 255, 135, 20), kLeft | kTop};
    iComment = makeTextArea(page2, "iComment");
    place << Placement {iComment, QRect(187, 254, 373, 177), kLeft | kTop | kRight | kBottom};

    // Handlers that the controls raise; bound after creation so that building the tab
    // panel does not count as a change of page.
    connect(Tab, &QTabWidget::currentChanged, this, guarded(&BugReporter::Tab_Change));
    qv::Bind(iDescription, [this] { iDescription_TextChange(); });
    qv::Bind(iSteps, [this] { iSteps_TextChange(); });

    // Keyboard focus order: the buttons, then the page in view, top to bottom.
    setTabOrder(CancelButton, SendButton);
    setTabOrder(SendButton, Tab);
    setTabOrder(Tab, iDescription);
    setTabOrder(iDescription, iSteps);
    setTabOrder(iSteps, iName);
    setTabOrder(iName, iCompany);
    setTabOrder(iCompany, iEmail);
    setTabOrder(iEmail, iComputer);
    setTabOrder(iComputer, iProduct);
    setTabOrder(iProduct, iClassification);
    setTabOrder(iClassification, iComment);
    iDescription->setFocus();

    PlaceControls();
}

void BugReporter::PlaceControls()
{
    const int dw = width() - kDesignWidth;
    const int dh = height() - kDesignHeight;
    // Controls on the pages are given in window coordinates; the pages sit inside the tab
    // panel's page stack.
    QWidget* stack = Tab ? Tab->widget(0)->parentWidget() : nullptr;
    for (const Placement& p : m_placements) {
        QRect r = anchored(p.design, p.anchors, dw, dh);
        QWidget* parent = p.control->parentWidget();
        // Example: with the stack at (21, 35) in the window and the page at (0, 0) in the stack,
        // iDescription's (40, 134) becomes (19, 99) on its page. Controls parented to the dialog
        // keep window coordinates.
        if (parent != this && stack)
            r.translate(-stack->mapTo(this, QPoint(0, 0)) - parent->mapTo(stack, QPoint(0, 0)));
        p.control->setGeometry(r);
    }
}

void BugReporter::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    PlaceControls();
}

void BugReporter::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The tab panel lays out its pages only once it is shown.
    PlaceControls();
}

// The timer fires once, 60 seconds after opening, unless Tab_Change or a text change in the
// description or steps stops it first.
void BugReporter::Event_Open()
{
    AutoSendTimer->setInterval(60000);
    AutoSendTimer->setSingleShot(true);
    AutoSendTimer->start();
    FixLinuxButtons(this);
}

void BugReporter::FixLinuxButtons(QWidget*)
{
}

void BugReporter::Tab_Open()
{
    Tab->setTabText(0, kTabPanelDescription());
    Tab->setTabText(1, kTabPanelYourDetails());
}

void BugReporter::Tab_Change()
{
    AutoSendTimer->stop();
}

void BugReporter::iDescription_TextChange()
{
    AutoSendTimer->stop();
}

void BugReporter::iSteps_TextChange()
{
    AutoSendTimer->stop();
}

void BugReporter::iName_Open()
{
    iName->setText(reporter::UserName());
}

void BugReporter::iCompany_Open()
{
    // Company and email are read from members while the constructor runs, so those members must
    // hold their values by then; later changes do not reach the fields.
    iCompany->setText(CompanyName);
    iCompany->setReadOnly(CompanyNameReadOnly);
}

void BugReporter::iEmail_Open()
{
    iEmail->setText(EmailAddress);
    iEmail->setReadOnly(EmailAddressReadonly);
}

void BugReporter::iComputer_Open()
{
    iComputer->setText(reporter::ComputerName());
}

void BugReporter::iProduct_Open()
{
    iProduct->setText(reporter::LongVersion());
}

void BugReporter::SetClassificationBugReport()
{
    // The first row is empty and is the one selected, so no classification shows until the user
    // picks one.
    iClassification->addItems({QString(), kClassificationNotSet(), kClassificationCrash(),
                               kClassificationApplicationFreezed(), kClassificationDataLoss(),
                               kClassificationSecurityProblem(), kClassificationPerformance(),
                               kClassificationUserInterface(), kClassificationUsability(), kClassificationBug(),
                               kClassificationImportantBug()});
    iClassification->setCurrentIndex(0);
}

void BugReporter::SetClassificationFeatureRequest()
{
    const int selected = iClassification->currentIndex();
    iClassification->addItems({QString(), kClassificationWish(), kClassificationFeatureRequest(),
                               kClassificationFeatureOrder()});
    // Adding rows to an empty list would select the first; this list selects nothing.
    iClassification->setCurrentIndex(selected);
}

// Hides the steps area and fills it with "n/a" so the report still has a value there. The
// description's design height grows from 136 to 269 to take the freed space, and every control is
// placed again.
void BugReporter::DisableSteps()
{
    StepLabel->hide();
    iSteps->hide();
    qv::SetText(iSteps, QStringLiteral("n/a"));
    for (Placement& p : m_placements)
        if (p.control == iDescription)
            p.design.setHeight(269);
    PlaceControls();
}

void BugReporter::CancelButton_Action()
{
    // done ends the modal run with the Rejected result code.
    done(QDialog::Rejected);
}

void BugReporter::reject()
{
    // Escape and the window's close button act as Cancel.
    CancelButton_Action();
}

// The Reason label's text goes into the report along with the fields, and iDetails is passed as it
// is.
QStringList BugReporter::MakeReport() const
{
    ReportText::ReportFields f;
    f.reason = Reason->text();
    f.name = iName->text();
    f.company = iCompany->text();
    f.email = iEmail->text();
    f.computer = iComputer->text();
    f.product = iProduct->text();
    f.classification = iClassification->currentText();
    f.description = iDescription->toPlainText();
    f.steps = iSteps->toPlainText();
    f.comment = iComment->toPlainText();
    f.details = iDetails;
    return ReportText::MakeReportLines(f);
}

QString BugReporterConfiguration::QueryApplicationState()
{
    return QStringLiteral("Just a test for the application state");
}
