/*
 * Settings of the bug reporter. BuiltIn holds the fixed report endpoint, support address, probe
 * host list and a 60-second send timeout. Current returns a test override when one is set;
 * otherwise it lays any values stored in the "BugReporter" group of QSettings over those defaults.
 * LookUpHost resolves a host name to the text of its first address, or to an empty string, unless
 * a test lookup is installed.
 */
#include "reporter/ReporterSettings.h"

#include <QHostInfo>
#include <QSettings>

namespace {
// Function-local statics, created on first use; an empty optional means no override.
std::optional<ReporterSettings>& overrideSettings()
{
    static std::optional<ReporterSettings> s;
    return s;
}
reporter::HostLookup& overrideLookup()
{
    static reporter::HostLookup l;
    return l;
}
} // namespace

ReporterSettings ReporterSettings::BuiltIn()
{
    ReporterSettings s;
    s.endpoint = QStringLiteral("https://www.quorvane.com/bugreporter.php");
    s.supportAddress = QStringLiteral("support@quorvane.com");
    // A search engine, a computer maker, a software maker, a toolkit maker, an encyclopaedia.
    s.probeHosts = {QStringLiteral("www.google.com"), QStringLiteral("www.apple.com"),
                    QStringLiteral("www.microsoft.com"), QStringLiteral("www.qt.io"),
                    QStringLiteral("www.wikipedia.org")};
    s.sendTimeoutMs = 60000;
    return s;
}

ReporterSettings ReporterSettings::Current()
{
    if (overrideSettings())
        return *overrideSettings();
    ReporterSettings s = BuiltIn();
    QSettings stored(QStringLiteral("Quorvane"), QStringLiteral("Quorvane"));
    stored.beginGroup(QStringLiteral("BugReporter"));
    s.endpoint = stored.value(QStringLiteral("Endpoint"), s.endpoint).toString();
    s.supportAddress = stored.value(QStringLiteral("SupportAddress"), s.supportAddress).toString();
    s.probeHosts = stored.value(QStringLiteral("ProbeHosts"), s.probeHosts).toStringList();
    bool ok = false;
    // Only a stored value that converts to a positive integer replaces the 60000 ms default.
    // Missing, zero, negative or non-numeric values keep it. Example: 30 gives 30000.
    const int seconds = stored.value(QStringLiteral("SendTimeoutSeconds")).toInt(&ok);
    if (ok && seconds > 0)
        s.sendTimeoutMs = seconds * 1000;
    return s;
}

void ReporterSettings::SetForTest(std::optional<ReporterSettings> settings)
{
    overrideSettings() = std::move(settings);
}

namespace reporter {

QString LookUpHost(const QString& host)
{
    // An empty function object means the real DNS lookup is used.
    if (overrideLookup())
        return overrideLookup()(host);
    const QHostInfo info = QHostInfo::fromName(host);
    // A blocking lookup: an error or an empty address list gives an empty string.
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty())
        return QString();
    return info.addresses().constFirst().toString();
}

void SetHostLookupForTest(HostLookup lookup)
{
    overrideLookup() = std::move(lookup);
}

} // namespace reporter
