/*
 * Sends a problem report from the BugReporter dialog as an HTTPS form post, or saves it to a text
 * file when there is no connection or the user holds Alt. CheckSending resolves the probe hosts to
 * set HaveInternet and the button caption, and the button, the auto-send timer and the
 * Alt-watching timer all lead into DoSend or DoSave. DoSend posts through sock and hands the reply
 * to FinishSend, which calls sock_PageReceived when the server answered and sock_Error otherwise.
 * A no-connection error clears HaveInternet and falls back to DoSave. The dialog closes as
 * accepted only on an acceptance page or a committed save.
 */
#include "reporter/BugReporter.h"

#include "platform/Seams.h"
#include "reporter/ReportText.h"
#include "reporter/ReporterSettings.h"
#include "util/Fault.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

namespace {

// Name of a dynamic property that the send timeout sets on a reply before aborting it, so
// FinishSend can tell a timeout from other cancellations.
constexpr const char kTimedOut[] = "qvTimedOut";

// The failures that mean no connection to the report server could be had: the user is
// told and offered to save. Every other failure shows its own code.
bool meansNoConnection(QNetworkReply::NetworkError error)
{
    // Codes listed here lead to the no-connection message and the offer to save, while any other
    // code ends in sock_Error showing its number.
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    default:
        return false;
    }
}

} // namespace

void BugReporter::CheckSending()
{
    // Read afresh on each call, so overrides in the program's settings or a test set take effect
    // at once.
    const ReporterSettings settings = ReporterSettings::Current();
    int answered = 0;
    // At most the first five hosts are tried, each look-up blocking in turn. With five hosts of
    // which two resolve, answered is 2 and the button offers Save.
    for (const QString& host : settings.probeHosts.mid(0, 5))
        if (!reporter::LookUpHost(host).isEmpty())
            ++answered;
    if (answered >= 3) {
        // This method only ever sets HaveInternet; sock_Error is where it is cleared, on a
        // no-connection failure.
        HaveInternet = true;
        SendButton->setText(kSend());
    } else {
        SendButton->setText(kSave());
    }
}

void BugReporter::SendButton_Action()
{
    // Holding Alt forces a save even when online, matching the caption that Timer1_Action shows.
    if (platform::AltKeyDown() || !HaveInternet)
        DoSave();
    else
        DoSend();
}

void BugReporter::Timer1_Action()
{
    // Runs on a timer so the caption follows the Alt key as it is pressed and released.
    SendButton->setText(platform::AltKeyDown() || !HaveInternet ? kSave() : kSend());
}

void BugReporter::AutoSendTimer_Action()
{
    // Goes through the button's click so an automatic send takes the same path as the user's, and
    // does nothing while the button is disabled.
    if (SendButton->isEnabled())
        SendButton->click();
}

void BugReporter::DoSend()
{
    const QString text = ReportText::JoinReport(MakeReport());
    const ReporterSettings settings = ReporterSettings::Current();
    const QUrl url(settings.endpoint);
    // Reports leave the machine only over TLS with a verified certificate.
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || url.host().isEmpty()) {
        // An address that is not https with a host is handed to sock_Error as a protocol error,
        // and nothing is posted.
        sock_Error(QNetworkReply::ProtocolUnknownError);
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setRawHeader("Accept", "*/*");
    request.setRawHeader("Accept-Language", "en");
    // Two form fields, the joined report as "text" and ReasonText as "reason", encoded by FormBody
    // to match the content type set above.
    const QByteArray body = ReportText::FormBody({{QStringLiteral("text"), text}, {QStringLiteral("reason"), ReasonText}});

    QNetworkReply* reply = sock->post(request, body);
    // Both handlers run inside Guard so an exception never unwinds through Qt's signal code;
    // encrypted fires once TLS is up and only updates the status.
    connect(reply, &QNetworkReply::encrypted, this, [this] { qv::Guard([this] { sock_Connected(); }); });
    // finished fires once per reply, also after abort, so FinishSend is the single place where the
    // outcome is decided.
    connect(reply, &QNetworkReply::finished, this, [this, reply] { qv::Guard([this, reply] { FinishSend(reply); }); });
    if (settings.sendTimeoutMs > 0) {
        // The timer is a child of the reply and goes away with it, so a reply that finishes first
        // leaves no timer to fire later.
        auto* timer = new QTimer(reply);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, reply, [reply] {
            // Abort makes the reply finish with a cancel error; the property tells FinishSend to
            // treat that as a lost connection rather than show the code.
            reply->setProperty(kTimedOut, true);
            reply->abort();
        });
        timer->start(settings.sendTimeoutMs);
    }
}

void BugReporter::FinishSend(QNetworkReply* reply)
{
    // deleteLater frees the reply only once control is back in the event loop, so the reads below
    // stay valid.
    reply->deleteLater();
    // A status exists only when a response came back; a 500 page, for example, still goes to
    // sock_PageReceived, which closes the dialog only on acceptance content.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
        // The server answered: its answer decides, whatever the HTTP status.
        sock_PageReceived(reply->url().toString(), status.toInt(), reply->rawHeaderPairs(), reply->readAll());
        return;
    }
    // A failure with neither a status nor an error code is passed on as an unknown server error,
    // so sock_Error never receives NoError.
    if (reply->property(kTimedOut).toBool() || meansNoConnection(reply->error()))
        sock_Error(kErrorNoConnection);
    else
        sock_Error(reply->error() == QNetworkReply::NoError ? int(QNetworkReply::UnknownServerError) : int(reply->error()));
}

void BugReporter::sock_Connected()
{
    if (Status)
        Status->setText(QStringLiteral("Connected"));
}

void BugReporter::sock_Error(int code)
{
    if (code == kErrorIgnored)
        return;
    if (code == kErrorNoConnection) {
        // Clearing HaveInternet makes the button show and do Save from then on. The user is then
        // told and offered the save dialog at once.
        HaveInternet = false;
        platform::dialogs().Message(this, kBugReporterTitle(), kInternetTrouble());
        DoSave();
        return;
    }
    // Status may be absent. Any other code appears only as a number, and the dialog stays open for
    // another try.
    if (Status)
        Status->setText(QStringLiteral("Error: ") + QString::number(code));
}

void BugReporter::sock_PageReceived(const QString&, int status, const QList<QPair<QByteArray, QByteArray>>&,
                                    const QByteArray& content)
{
    if (Status)
        Status->setText(QStringLiteral("Page Received: ") + QString::number(status));
    // Any answer that IsAcceptance does not recognise leaves the dialog open with the status
    // shown.
    if (ReportText::IsAcceptance(content))
        done(QDialog::Accepted);
}

void BugReporter::DoSave()
{
    const QString path = platform::dialogs().SaveFile(this, kBugReporterTitle(), QStringLiteral("Report.txt"),
                                                      QStringLiteral("text (*.txt)"));
    // An empty path means the save dialog was cancelled: nothing is written and the reporter stays
    // open.
    if (path.isEmpty())
        return;
    // QSaveFile writes to a temporary file and replaces the target only on commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        platform::dialogs().Message(this, kBugReporterTitle(), kFailedToCreateTextFile());
        return;
    }
    const QString end = ReportText::EndOfLine();
    // Each line gets the end of line from ReportText and is written as UTF-8.
    for (const QString& line : MakeReport())
        file.write((line + end).toUtf8());
    // Written in full or not at all: a failed write leaves no half report and is never
    // shown as saved.
    if (!file.commit()) {
        platform::dialogs().Message(this, kBugReporterTitle(), kFailedToCreateTextFile());
        return;
    }
    // The success message names the support address from the current settings.
    platform::dialogs().Message(this, kBugReporterTitle(),
                                ReportText::FileSavedMessage(kFileSaved(), ReporterSettings::Current().supportAddress));
    done(QDialog::Accepted);
}
