// The Send/Save switch, the post to a loopback report server over TLS, and saving.
#include "ReporterSupport.h"

#include "reporter/ReportText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

class Sending : public ReporterTest {};

// The second argument of UseEndpoint sets how many hosts answer. For each count from 0 to 5, the
// window must probe all five hosts and count as online only from three up. For example, 2 gives
// Save... and 3 gives Send.
TEST_F(Sending, NetworkTestNeedsThreeOfFiveHosts)
{
    for (int online = 0; online <= 5; ++online) {
        UseEndpoint(QStringLiteral("https://127.0.0.1:9/bugreporter.php"), online);
        // Cleared each round so that each window's five lookups are counted alone rather than
        // adding up across rounds.
        lookedUp.clear();
        auto w = MakeWindow();
        EXPECT_EQ(lookedUp.size(), 5);
        EXPECT_EQ(w->HaveInternet, online >= 3) << online;
        EXPECT_EQ(w->SendButton->text(), online >= 3 ? QStringLiteral("Send") : QStringLiteral("Save...")) << online;
    }
}

// Holding Alt turns an online window's button into Save, and the press then saves instead of
// posting. Releasing Alt brings Send back, and the server must never have been posted to.
TEST_F(Sending, OptionKeyTurnsTheButtonIntoSave)
{
    LoopbackEndpoint endpoint;
    UseEndpoint(endpoint.url(), 5);
    QTemporaryDir dir;
    dialogs.savePath = dir.filePath(QStringLiteral("Report.txt"));
    auto w = MakeWindow();
    platform::SetModifiersForTest(Qt::AltModifier);
    // A timer refreshes the caption, so the check polls for up to twice its 500 ms period.
    QTRY_COMPARE_WITH_TIMEOUT(w->SendButton->text(), QStringLiteral("Save..."), 1000); // the 500 ms caption timer
    w->SendButton->click();
    // The suggestion is the file name and the filter joined by a bar.
    EXPECT_EQ(dialogs.saveSuggestions, QStringList({"Report.txt|text (*.txt)"}));
    EXPECT_TRUE(QFile::exists(dialogs.savePath));
    platform::SetModifiersForTest(Qt::NoModifier);
    QTRY_COMPARE_WITH_TIMEOUT(w->SendButton->text(), QStringLiteral("Send"), 1000);
    // A short wait lets any post that was wrongly started reach the server before the count of
    // zero is checked.
    QTest::qWait(50);
    EXPECT_EQ(endpoint.requests(), 0);
}

TEST_F(Sending, AcceptedPostClosesTheWindow)
{
    // The reply's body decides, whatever the HTTP status and letter case.
    const std::pair<int, QByteArray> replies[] = {{200, "OK"}, {200, "ok, thank you"}, {500, "OK"}};
    // For each reply, the window must close itself as Accepted, show the HTTP status and have sent
    // one well-formed form post. Each body begins with the two letters OK in one letter case or
    // another, and the 500 case shows that the status alone does not refuse a reply.
    for (const auto& [status, body] : replies) {
        LoopbackEndpoint endpoint(LoopbackEndpoint::Mode::Reply, status, body);
        UseEndpoint(endpoint.url(), 5);
        auto w = MakeWindow();
        w->show();
        // The ampersand, equals sign, percent sign and CRLF all have a meaning in form encoding,
        // so the check on the decoded text below shows they were escaped and came back unchanged.
        w->iDescription->setPlainText(QStringLiteral("Grid & ratio = 1.618\r\n100% wrong"));
        w->SendButton->click();
        // The window hides itself once the reply is read; ten seconds leave room for the TLS
        // handshake.
        QTRY_VERIFY_WITH_TIMEOUT(!w->isVisible(), 10000);
        EXPECT_EQ(w->result(), QDialog::Accepted);
        // The status shows the HTTP status number even when, as for 500, the body accepts the
        // report.
        EXPECT_EQ(w->Status->text(), QStringLiteral("Page Received: ") + QString::number(status));
        ASSERT_EQ(endpoint.requests(), 1);
        const LoopbackEndpoint::Request& r = endpoint.received.first();
        // Only the first 29 characters are compared, up to "HTTP/1.", so either HTTP/1.0 or
        // HTTP/1.1 passes.
        EXPECT_EQ(r.requestLine.left(29), QByteArray("POST /bugreporter.php HTTP/1."));
        EXPECT_EQ(r.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        EXPECT_EQ(r.headers.value("accept"), QByteArray("*/*"));
        EXPECT_EQ(r.headers.value("accept-language"), QByteArray("en"));
        // The declared length must match the body actually received, byte for byte.
        EXPECT_EQ(r.headers.value("content-length").toInt(), r.body.size());
        const QHash<QString, QString> form = DecodeForm(r.body);
        EXPECT_EQ(form.value(QStringLiteral("reason")), QStringLiteral("TestReason"));
        // The posted text must equal the joined report built from the window as it stands after
        // the reply.
        EXPECT_EQ(form.value(QStringLiteral("text")), ReportText::JoinReport(w->MakeReport()));
        EXPECT_TRUE(form.value(QStringLiteral("text")).contains(QStringLiteral("Grid & ratio = 1.618")));
        // A send that succeeds never offers the save dialog.
        EXPECT_TRUE(dialogs.saveSuggestions.isEmpty());
    }
}

TEST_F(Sending, RefusedReplyKeepsTheWindowOpenAndSendable)
{
    // Bodies that do not begin with OK, including the empty one and a lone O, leave the window
    // open, online and still labelled Send, and a second press posts again.
    for (const QByteArray& body : {QByteArray("KO"), QByteArray(), QByteArray("O"), QByteArray("Error")}) {
        LoopbackEndpoint endpoint(LoopbackEndpoint::Mode::Reply, 200, body);
        UseEndpoint(endpoint.url(), 5);
        auto w = MakeWindow();
        w->show();
        w->SendButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(w->Status->text(), QStringLiteral("Page Received: 200"), 10000);
        // Runs any events queued behind the status change before visibility is judged, so a late
        // close would still be seen.
        QCoreApplication::processEvents();
        EXPECT_TRUE(w->isVisible()) << body.constData();
        EXPECT_TRUE(w->HaveInternet);
        EXPECT_EQ(w->SendButton->text(), QStringLiteral("Send"));
        // Sending again posts again.
        w->Status->clear();
        // The status was cleared just before, so the second wait below can only match the second
        // reply.
        w->SendButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(endpoint.requests(), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(w->Status->text(), QStringLiteral("Page Received: 200"), 10000);
        w->hide();
    }
}

TEST_F(Sending, NoConnectionOffersSavingAndStaysSaveOnly)
{
    // A port with nothing listening, and a server that takes the post but never answers.
    QTcpServer probe;
    // Port 0 lets the system pick a free port. Closing the listener right after leaves that port
    // with nothing behind it, so the connection is refused.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const QString closedUrl = QStringLiteral("https://127.0.0.1:%1/bugreporter.php").arg(probe.serverPort());
    probe.close();
    LoopbackEndpoint silent(LoopbackEndpoint::Mode::Silent);
    // For both a refused and an unanswered connection, the window shows one internet-trouble
    // message, goes offline, offers to save, and from then on saves on every press.
    for (const QString& url : {closedUrl, silent.url()}) {
        UseEndpoint(url, 5, 400);
        dialogs.messages.clear();
        dialogs.saveSuggestions.clear();
        dialogs.savePath.clear(); // the user cancels the save dialog
        auto w = MakeWindow();
        w->show();
        w->SendButton->click();
        // Waiting for the single save suggestion waits until the failure has been handled.
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.saveSuggestions.size(), 1, 10000);
        EXPECT_EQ(dialogs.messages, QStringList({BugReporter::kInternetTrouble()}));
        EXPECT_FALSE(w->HaveInternet);
        EXPECT_TRUE(w->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(w->SendButton->text(), QStringLiteral("Save..."), 1000);
        // From now on every press saves.
        w->SendButton->click();
        // Offline, a press saves at once: the count rises with no waiting.
        EXPECT_EQ(dialogs.saveSuggestions.size(), 2);
        w->hide();
    }
    // Only the silent server's round reaches it, and its one request shows that the post was made
    // once and not repeated after the failure.
    EXPECT_EQ(silent.requests(), 1);
}

TEST_F(Sending, OtherFailuresShowTheirCodeOnly)
{
    // An untrusted certificate: the TLS handshake fails and nothing is sent.
    LoopbackEndpoint endpoint;
    // Failures other than a lost connection only write "Error: " and the reply's error code into
    // the status. They keep the window online and open, and show no message.
    UseEndpoint(endpoint.url(), 5);
    // With the original default configuration back, the loopback server's certificate is no longer
    // trusted, so the handshake fails before any request is sent.
    QSslConfiguration::setDefaultConfiguration(originalTls);
    auto w = MakeWindow();
    w->show();
    w->SendButton->click();
    QTRY_COMPARE_WITH_TIMEOUT(w->Status->text(), QStringLiteral("Error: %1").arg(int(QNetworkReply::SslHandshakeFailedError)),
                              10000);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->HaveInternet);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(endpoint.requests(), 0);

    // A server that hangs up without answering.
    LoopbackEndpoint rude(LoopbackEndpoint::Mode::Close);
    UseEndpoint(rude.url(), 5);
    // Trust is restored for the rest of the test.
    QSslConfiguration::setDefaultConfiguration(trustingTls);
    auto w2 = MakeWindow();
    w2->show();
    w2->SendButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(w2->Status->text().startsWith(QStringLiteral("Error: ")), 10000);
    EXPECT_TRUE(w2->isVisible());
    EXPECT_TRUE(w2->HaveInternet);

    // An address that is not https is never posted to.
    const int posted = rude.requests();
    UseEndpoint(QStringLiteral("http://127.0.0.1:%1/bugreporter.php").arg(rude.url().section(':', 2).section('/', 0, 0)), 5);
    w2->Status->clear();
    w2->SendButton->click();
    // Checked right after the press with no wait, because an address that is not https is refused
    // at once.
    EXPECT_EQ(w2->Status->text(), QStringLiteral("Error: %1").arg(int(QNetworkReply::ProtocolUnknownError)));
    QTest::qWait(50);
    EXPECT_EQ(rude.requests(), posted);
    w->hide();
    w2->hide();
}

TEST_F(Sending, ErrorCodesOfTheReporter)
{
    // Calls the socket handlers directly. Code 102 changes nothing; other codes, such as 7,
    // replace the status with the code, and neither clears HaveInternet.
    auto w = MakeWindow();
    // A window made without UseEndpoint starts offline, so HaveInternet is forced on to show that
    // an error does not clear it.
    ASSERT_TRUE(w->HaveInternet == false);
    w->HaveInternet = true;
    w->Status->setText(QStringLiteral("Connected"));
    w->sock_Error(102); // ignored
    EXPECT_EQ(w->Status->text(), QStringLiteral("Connected"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    w->sock_Error(7);
    EXPECT_EQ(w->Status->text(), QStringLiteral("Error: 7"));
    EXPECT_TRUE(w->HaveInternet);
    w->sock_Connected();
    EXPECT_EQ(w->Status->text(), QStringLiteral("Connected"));
}

TEST_F(Sending, SavedReportIsTheReportLineByLine)
{
    // Saving writes each report line followed by the end-of-line text, in UTF-8, over any existing
    // file. It then closes the window as Accepted and shows the saved message.
    QTemporaryDir dir;
    dialogs.savePath = dir.filePath(QStringLiteral("Report.txt"));
    {
        QFile old(dialogs.savePath);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // Older content that the save must replace entirely, not add to.
        old.write("an older report that is replaced");
    }
    auto w = MakeWindow(); // offline: a press saves
    w->show();
    // Non-ASCII text checks that the file is written as UTF-8.
    w->iComment->setPlainText(QStringLiteral("Kommentar: Grüße ✓"));
    // Taken before the press, so the file is compared with the report as it stood when saved.
    const QStringList report = w->MakeReport();
    w->SendButton->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Accepted);
    QFile saved(dialogs.savePath);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), (report.join(ReportText::EndOfLine()) + ReportText::EndOfLine()).toUtf8());
    // The % in the saved-file text has been filled in with the address.
    EXPECT_EQ(dialogs.messages, QStringList({"The file was saved. Please email it to help@example.test. Thank you."}));
}

TEST_F(Sending, SaveCancelledOrImpossibleLeavesTheWindowOpen)
{
    // An empty save path stands for a cancelled dialog: the window stays and nothing is said. A
    // path in a missing folder shows the failure text and leaves no file behind.
    auto w = MakeWindow();
    w->show();
    dialogs.savePath.clear();
    w->SendButton->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    QTemporaryDir dir;
    dialogs.savePath = dir.filePath(QStringLiteral("no/such/folder/Report.txt"));
    w->SendButton->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(dialogs.messages, QStringList({"Failed to create text file."}));
    EXPECT_FALSE(QFile::exists(dialogs.savePath));

    w->hide();
}

TEST_F(Sending, AutomaticPressSendsOrSaves)
{
    // The automatic action behaves as a press. Online it posts and closes, offline it offers to
    // save, and with the button disabled it does nothing.
    LoopbackEndpoint endpoint;
    UseEndpoint(endpoint.url(), 5);
    auto online = MakeWindow();
    online->show();
    online->AutoSendTimer_Action();
    QTRY_VERIFY_WITH_TIMEOUT(!online->isVisible(), 10000);
    EXPECT_EQ(endpoint.requests(), 1);

    // Two hosts out of five is below the three needed, so this window is offline.
    UseEndpoint(endpoint.url(), 2);
    auto offline = MakeWindow();
    offline->show();
    offline->AutoSendTimer_Action();
    EXPECT_EQ(dialogs.saveSuggestions.size(), 1);

    // A disabled button blocks the automatic press, so the suggestion count stays at one.
    offline->SendButton->setEnabled(false);
    offline->AutoSendTimer_Action();
    EXPECT_EQ(dialogs.saveSuggestions.size(), 1);
    offline->hide();
}
