#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Where problem reports go and how the reporter tests the network. The built-in values
// can be overridden in the program's settings (group "BugReporter"), so that an address
// can change without a new build. Tests replace the whole set.
struct ReporterSettings {
    QString endpoint;        // https address of the report form
    QString supportAddress;  // named in the message after a report was saved
    QStringList probeHosts;  // five well-known hosts; three that resolve mean "online"
    int sendTimeoutMs = 0;   // a post with no answer by then counts as a failed connection

    static ReporterSettings BuiltIn();
    // The built-in values with the program's settings laid over them.
    static ReporterSettings Current();
    static void SetForTest(std::optional<ReporterSettings> settings);
};

namespace reporter {

// The address a host name resolves to, or an empty text when it does not resolve. Blocks
// until the look-up is over. Tests install their own answers so that none leaves the machine.
using HostLookup = std::function<QString(const QString& host)>;
QString LookUpHost(const QString& host);
void SetHostLookupForTest(HostLookup lookup); // nullptr restores the real look-up

} // namespace reporter
