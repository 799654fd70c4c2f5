#pragma once
#include "platform/Seams.h"
#include "reporter/BugReporter.h"
#include "reporter/ReporterSettings.h"

#include <QByteArray>
#include <QHash>
#include <QSslConfiguration>
#include <QSslServer>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// Readable texts in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Answers every dialog of the reporter from the test, and remembers what was asked.
class FakeDialogs : public platform::Dialogs {
public:
    QString SaveFile(QWidget*, const QString&, const QString& suggestedName, const QString& filter) override;
    void Message(QWidget*, const QString&, const QString& text) override;
    int Ask(QWidget*, const QString&, const QString& text, const QStringList& buttons) override;
    int ShowModal(QDialog* dialog) override;

    QString savePath;      // the answer of the save dialog; empty: cancelled
    int askAnswer = 1;     // the button pressed in the quit-or-continue question
    std::function<void(BugReporter*)> onShow; // what the user does in a shown report window

    QStringList saveSuggestions; // suggested name and filter of every save dialog
    QStringList messages;
    QStringList questions;
    QStringList askButtons;
    int shown = 0;
};

// The report server on the loopback address: TLS with the test certificate, one reply
// per request, and what it received.
class LoopbackEndpoint : public QObject {
public:
    enum class Mode { Reply, Silent, Close };
    explicit LoopbackEndpoint(Mode mode = Mode::Reply, int status = 200, QByteArray body = "OK");
    ~LoopbackEndpoint() override;

    QString url() const; // https://localhost:<port>/bugreporter.php
    int requests() const { return int(received.size()); }

    struct Request {
        QByteArray requestLine;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };
    QList<Request> received;

private:
    void onReadable(QSslSocket* socket);
    Mode m_mode;
    int m_status;
    QByteArray m_body;
    QSslServer m_server;
    QHash<QSslSocket*, QByteArray> m_buffers;
};

// Decodes an application/x-www-form-urlencoded body.
QHash<QString, QString> DecodeForm(const QByteArray& body);

// Fake dialogs, a loopback endpoint address, a network test that never leaves the machine,
// and the test certificate trusted; all restored afterwards.
class ReporterTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Settings whose endpoint is `url` and whose probe hosts are named so that `online`
    // of them resolve.
    void UseEndpoint(const QString& url, int online = 5, int timeoutMs = 10000);
    // Makes a report window prepared as a plain bug report, with the network test run.
    std::unique_ptr<BugReporter> MakeWindow();

    FakeDialogs dialogs;
    QStringList lookedUp;
    QSslConfiguration originalTls;
    QSslConfiguration trustingTls; // the original with the test certificate added
};

// The lines that the reporter wrote to the system log during the current ReporterTest.
QStringList& ReporterLog();

// The lines of a report read back from a file.
QStringList ReadLines(const QString& path);
