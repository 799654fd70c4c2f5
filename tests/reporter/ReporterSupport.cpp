#include "ReporterSupport.h"

#include "LoopbackTls.h"

#include <QFile>
#include <QLabel>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QUrl>

QString FakeDialogs::SaveFile(QWidget*, const QString&, const QString& suggestedName, const QString& filter)
{
    saveSuggestions << suggestedName + QStringLiteral("|") + filter;
    return savePath;
}

void FakeDialogs::Message(QWidget*, const QString&, const QString& text)
{
    messages << text;
}

int FakeDialogs::Ask(QWidget*, const QString&, const QString& text, const QStringList& buttons)
{
    questions << text;
    askButtons = buttons;
    return askAnswer;
}

int FakeDialogs::ShowModal(QDialog* dialog)
{
    ++shown;
    if (onShow)
        onShow(qobject_cast<BugReporter*>(dialog));
    return dialog->result();
}

LoopbackEndpoint::LoopbackEndpoint(Mode mode, int status, QByteArray body)
    : m_mode(mode)
    , m_status(status)
    , m_body(std::move(body))
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(QByteArray(kLoopbackCertificate)));
    tls.setPrivateKey(QSslKey(QByteArray(kLoopbackKey), QSsl::Ec));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(tls);
    connect(&m_server, &QSslServer::pendingConnectionAvailable, this, [this] {
        while (auto* socket = qobject_cast<QSslSocket*>(m_server.nextPendingConnection())) {
            connect(socket, &QSslSocket::readyRead, this, [this, socket] { onReadable(socket); });
            connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
            onReadable(socket);
        }
    });
    m_server.listen(QHostAddress::LocalHost, 0);
}

LoopbackEndpoint::~LoopbackEndpoint()
{
    m_server.close();
}

QString LoopbackEndpoint::url() const
{
    return QStringLiteral("https://127.0.0.1:%1/bugreporter.php").arg(m_server.serverPort());
}

void LoopbackEndpoint::onReadable(QSslSocket* socket)
{
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    Request request;
    const QList<QByteArray> headerLines = buffer.left(headerEnd).split('\n');
    request.requestLine = headerLines.value(0).trimmed();
    for (int i = 1; i < headerLines.size(); ++i) {
        const int colon = headerLines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(headerLines[i].left(colon).trimmed().toLower(), headerLines[i].mid(colon + 1).trimmed());
    }
    const int length = request.headers.value("content-length").toInt();
    if (buffer.size() < headerEnd + 4 + length)
        return;
    request.body = buffer.mid(headerEnd + 4, length);
    buffer.clear();
    received << request;

    switch (m_mode) {
    case Mode::Reply: {
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(m_status) + " Status\r\nContent-Type: text/plain\r\n"
                           "Content-Length: " + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body;
        socket->write(reply);
        socket->disconnectFromHost();
        break;
    }
    case Mode::Silent:
        break;
    case Mode::Close:
        socket->abort();
        break;
    }
}

QHash<QString, QString> DecodeForm(const QByteArray& body)
{
    QHash<QString, QString> fields;
    for (const QByteArray& pair : body.split('&')) {
        const int eq = pair.indexOf('=');
        QByteArray name = pair.left(eq), value = pair.mid(eq + 1);
        name.replace('+', ' ');
        value.replace('+', ' ');
        fields.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(name)),
                      QString::fromUtf8(QByteArray::fromPercentEncoding(value)));
    }
    return fields;
}

namespace {
QStringList* g_logged = nullptr;
QtMessageHandler g_previousHandler = nullptr;
void captureReporterLog(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (context.category && QByteArray(context.category) == "quorvane.reporter") {
        if (g_logged)
            g_logged->append(text);
        return;
    }
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}
QStringList g_log;
} // namespace

void ReporterTest::SetUp()
{
    platform::SetDialogsForTest(&dialogs);
    platform::SetModifiersForTest(Qt::NoModifier);
    reporter::SetHostLookupForTest([this](const QString& host) {
        lookedUp << host;
        return host.startsWith(QStringLiteral("up")) ? QStringLiteral("127.0.0.1") : QString();
    });
    UseEndpoint(QStringLiteral("https://127.0.0.1:9/bugreporter.php"), 0);
    originalTls = QSslConfiguration::defaultConfiguration();
    trustingTls = originalTls;
    trustingTls.addCaCertificate(QSslCertificate(QByteArray(kLoopbackCertificate)));
    QSslConfiguration::setDefaultConfiguration(trustingTls);
    g_log.clear();
    g_logged = &g_log;
    g_previousHandler = qInstallMessageHandler(captureReporterLog);
}

void ReporterTest::TearDown()
{
    qInstallMessageHandler(g_previousHandler);
    g_logged = nullptr;
    QSslConfiguration::setDefaultConfiguration(originalTls);
    reporter::SetHostLookupForTest(nullptr);
    ReporterSettings::SetForTest(std::nullopt);
    platform::SetModifiersForTest(Qt::NoModifier);
    platform::SetDialogsForTest(nullptr);
    BugReporter::SetCompanyName(QString(), false);
    BugReporter::SetEmailAddress(QString(), false);
    BugReporter::SetCustomData(QString());
}

void ReporterTest::UseEndpoint(const QString& url, int online, int timeoutMs)
{
    ReporterSettings s = ReporterSettings::BuiltIn();
    s.endpoint = url;
    s.supportAddress = QStringLiteral("help@example.test");
    s.probeHosts.clear();
    for (int i = 0; i < 5; ++i)
        s.probeHosts << (i < online ? QStringLiteral("up%1") : QStringLiteral("down%1")).arg(i);
    s.sendTimeoutMs = timeoutMs;
    ReporterSettings::SetForTest(s);
}

std::unique_ptr<BugReporter> ReporterTest::MakeWindow()
{
    auto window = std::make_unique<BugReporter>();
    window->SetClassificationBugReport();
    window->ReasonText = QStringLiteral("TestReason");
    window->Reason->setText(QStringLiteral("Reason label"));
    window->iDetails = QStringLiteral("detail one\ndetail two");
    window->CheckSending();
    return window;
}

QStringList& ReporterLog()
{
    return g_log;
}

QStringList ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}
