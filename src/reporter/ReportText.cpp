/*
 * Pure text functions behind the problem report. MakeReportLines lays out the window's fields, and
 * JoinReport joins them with the platform line end. FormEncode and FormBody turn named fields into
 * a form-encoded post body, and IsAcceptance reads the server's reply. BuildDetails turns gathered
 * program and system figures into the details lines, passing most of them to a log callback, and
 * consumes the crash log it is given. FormatMemory and DateString format the numbers and dates
 * used there.
 */
#include "reporter/ReportText.h"

#include "util/Numbers.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

namespace ReportText {

QString EndOfLine()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}

QStringList LinesOf(const QString& text)
{
    // CR LF must become LF before lone CRs do. Example: "a\r\nb" gives "a\nb", then ["a","b"]; in
    // the other order it would give "a\n\nb" and an extra empty line.
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Empty parts are kept: "a\n" gives ["a",""], and an empty text gives [""].
    return normal.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
}

QStringList MakeReportLines(const ReportFields& f)
{
    QStringList lines;
    lines << QStringLiteral("Reason: ") + f.reason
          << QStringLiteral("Name: ") + f.name
          << QStringLiteral("Company: ") + f.company
          << QStringLiteral("Email: ") + f.email
          << QStringLiteral("Computer: ") + f.computer
          << QStringLiteral("Product: ") + f.product
          << QStringLiteral("Classification: ") + f.classification;
    // Each section is an empty line, its heading, then the text's lines. An empty description
    // still gives "Description:" followed by one empty line.
    const auto section = [&lines](const char* heading, const QString& text) {
        lines << QString() << QString::fromLatin1(heading);
        lines << LinesOf(text);
    };
    section("Description:", f.description);
    section("Steps:", f.steps);
    section("Comment:", f.comment);
    section("Details:", f.details);
    lines << QString();
    return lines;
}

QString JoinReport(const QStringList& lines)
{
    return lines.join(EndOfLine());
}

// Works on each UTF-8 byte, not on each character. Example: "a b&" becomes "a+b%26", and "é"
// (bytes C3 A9) becomes "%C3%A9".
QByteArray FormEncode(const QString& value)
{
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = value.toUtf8();
    QByteArray out;
    // The worst case is three output bytes for every input byte.
    out.reserve(utf8.size() * 3);
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '*' || b == '-'
            || b == '.' || b == '_') {
            out.append(c);
        } else if (b == ' ') {
            out.append('+');
        } else {
            out.append('%');
            // High nibble, then low nibble: '&' is 0x26, which gives "2" then "6".
            out.append(hex[b >> 4]);
            out.append(hex[b & 0x0F]);
        }
    }
    return out;
}

// Names are encoded as well as values, and an empty list gives an empty body. Example:
// {("a","1"),("b","x y")} gives "a=1&b=x+y".
QByteArray FormBody(const std::vector<std::pair<QString, QString>>& fields)
{
    QByteArray body;
    for (const auto& [name, value] : fields) {
        if (!body.isEmpty())
            body.append('&');
        body.append(FormEncode(name));
        body.append('=');
        body.append(FormEncode(value));
    }
    return body;
}

bool IsAcceptance(const QByteArray& body)
{
    // "ok\n" and "okay" are both accepted; a one-byte "O" or an empty body is not.
    return body.size() >= 2 && body.left(2).toUpper() == "OK";
}

QString FileSavedMessage(const QString& text, const QString& supportAddress)
{
    QString out = text;
    // Every "%" in the text is replaced, not just the first.
    out.replace(QLatin1Char('%'), supportAddress);
    return out;
}

namespace {
// The pattern "-0": rounded to a whole number, minus sign when negative, no separators.
QString wholeNumber(double value)
{
    // When the rounding helper yields a value, its integer text is used; otherwise the double is
    // formatted with no decimals.
    if (const auto n = qv::RoundToInt(value))
        return QString::number(*n);
    return QString::number(value, 'f', 0);
}
} // namespace

// The thresholds are 1500, not 1024. Examples: 1499 gives "1499 Bytes" and 2048 gives "2 KB".
// 1536000 bytes is 1500 KB, so it moves to MB: about 1.46, shown as "1 MB". Negative values stay
// in Bytes.
QString FormatMemory(double bytes)
{
    if (bytes < 1500.0)
        return wholeNumber(bytes) + QStringLiteral(" Bytes");
    const double kb = bytes / 1024.0;
    if (kb < 1500.0)
        return wholeNumber(kb) + QStringLiteral(" KB");
    return wholeNumber(kb / 1024.0) + QStringLiteral(" MB");
}

QString DateString(const std::optional<QDateTime>& date)
{
    if (!date || !date->isValid())
        return QStringLiteral("n/a");
    return date->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString SignalReason(int signal, const QString& systemName)
{
    return QStringLiteral("Signal ") + QString::number(signal) + QStringLiteral(" on ") + systemName;
}

// Chosen at compile time; systems outside the three named ones fall back to Qt's kernel type.
QString SystemNameForSignals()
{
#if defined(Q_OS_MACOS)
    return QStringLiteral("Mac OS X");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#elif defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#else
    return QSysInfo::kernelType();
#endif
}

QStringList BuildDetails(const DetailsSources& s, const std::function<void(const QString&)>& log)
{
    QStringList lines;
    // Every line goes to `log` when a callback is set, and then into the result.
    const auto logged = [&](const QString& line) {
        if (log)
            log(line);
        lines << line;
    };

    logged(s.reasonText);
    logged(QString());
    logged(QStringLiteral("Current date: ") + DateString(s.now));
    logged(QString());

    // The executable block needs both an application and executable data; either one missing drops
    // the whole block.
    if (s.haveApplication && s.executable) {
        const ExecutableInfo& e = *s.executable;
        logged(QStringLiteral("Executable Name: ") + e.name);
        logged(QStringLiteral("Executable Path: ") + e.nativePath);
        logged(QStringLiteral("Executable Size: ") + QString::number(e.size));
        logged(QStringLiteral("Executable Modification Date: ") + DateString(e.modified));
        logged(QStringLiteral("Executable Creation Date: ") + DateString(e.created));
        logged(QString());
    }
    if (s.haveApplication && s.version) {
        const VersionInfo& v = *s.version;
        logged(QStringLiteral("Version: %1.%2.%3.%4").arg(v.major).arg(v.minor).arg(v.bug).arg(v.nonRelease));
        logged(QStringLiteral("Long Version: ") + v.longVersion);
        logged(QStringLiteral("Short Version: ") + v.shortVersion);
        logged(QStringLiteral("Package Info: ") + v.packageInfo);
        logged(QString());
    }

    const MemoryFigures& m = s.memory;
    logged(QStringLiteral("User name: ") + s.userName);
    logged(QStringLiteral("Computer name: ") + s.computerName);
    logged(QStringLiteral("OS Name: ") + s.osName);
    logged(QStringLiteral("OS Version: ") + s.osVersion);
    logged(QStringLiteral("ProcessorCount: ") + QString::number(s.processorCount));
    logged(QStringLiteral("CommandLine: ") + s.commandLine);
    logged(QStringLiteral("PhysicalRAM: ") + FormatMemory(m.physicalRAM));
    logged(QStringLiteral("Runtime.MemoryUsed: ") + FormatMemory(m.runtimeBytesUsed));
    logged(QStringLiteral("Runtime.ObjectCount: ") + QString::number(m.runtimeObjectCount));
    logged(QString());

    // Page counts are multiplied by the page size in double. Example: 262144 free pages of 4096
    // bytes are 1073741824 bytes, shown as "1024 MB".
    const double page = double(m.pageSize);
    logged(QStringLiteral("Application Resident Size: ") + FormatMemory(m.residentSize));
    logged(QStringLiteral("Application Virtual Size: ") + FormatMemory(m.virtualSize));
    logged(QStringLiteral("Application Integral Max Resident Size: ") + FormatMemory(double(m.integralMaxResidentSize)));
    // 17 significant digits, so the double is written at full precision.
    logged(QStringLiteral("Application Page Ins: ") + QString::number(m.pageIns, 'g', 17));
    logged(QStringLiteral("Computer Free Memory: ") + FormatMemory(double(m.freePages) * page));
    logged(QStringLiteral("Computer Inactive Memory: ") + FormatMemory(double(m.inactivePages) * page));
    logged(QStringLiteral("Computer Active Memory: ") + FormatMemory(double(m.activePages) * page));
    logged(QStringLiteral("Computer Wired Memory: ") + FormatMemory(double(m.wiredPages) * page));
    logged(QStringLiteral("Computer Total Free Memory: ") + FormatMemory(double(m.inactivePages + m.freePages) * page));
    logged(QStringLiteral("Computer Total Used Memory: ") + FormatMemory(double(m.activePages + m.wiredPages) * page));
    // 2147483648 bytes is 2 GiB; the check is strictly greater than.
    if (double(m.integralMaxResidentSize) > 2147483648.0) {
        logged(QString());
        logged(QStringLiteral("This may be a crash due to heavy memory usage!"));
    }
    logged(QString());

    logged(QStringLiteral("Network Intefaces:"));
    for (const InterfaceInfo& i : s.interfaces)
        logged(i.address + QStringLiteral("/") + i.mask + QStringLiteral(", ") + i.hardwareAddress);
    logged(QString());

    if (s.exception) {
        const ExceptionInfo& x = *s.exception;
        logged(QStringLiteral("Exception Type: ") + x.typeName);
        logged(QStringLiteral("Message: ") + x.message);
        logged(QStringLiteral("Error Number: ") + QString::number(x.errorNumber));
        logged(QString());
        logged(QStringLiteral("Corvel Backtrace:"));
        if (x.stack)
            for (const QString& line : *x.stack)
                logged(line);
        logged(QString());
    }

    if (!s.windows.empty()) {
        // The count covers every entry, including null entries, the report window and hidden
        // windows that are then skipped. Example: three entries with one hidden give "3 windows:"
        // and two blocks.
        logged(QString::number(s.windows.size()) + QStringLiteral(" windows:"));
        for (const auto& w : s.windows) {
            if (!w || w->isReportWindow || !w->visible)
                continue;
            logged(QStringLiteral("Class: ") + w->className);
            logged(QStringLiteral("Title: ") + w->title);
            if (w->focusName)
                logged(QStringLiteral("Focus: ") + *w->focusName);
            logged(QString());
        }
    }

    if (!s.crashLogPath.isEmpty()) {
        QFile file(s.crashLogPath);
        // The crash log lines are added directly, not through `log`.
        lines << QStringLiteral("Crashreport: ") + QFileInfo(file).fileName();
        if (file.open(QIODevice::ReadOnly)) {
            while (!file.atEnd()) {
                QByteArray line = file.readLine();
                // readLine gives an empty result on a failure, so an empty line together with an
                // error ends the loop.
                if (line.isEmpty() && file.error() != QFileDevice::NoError)
                    break; // a read failure ends the reading; what was read stays
                if (line.endsWith('\n'))
                    line.chop(1);
                if (line.endsWith('\r'))
                    line.chop(1);
                // Latin-1 maps each byte to one character, so no byte of the log is lost.
                lines << QString::fromLatin1(line);
            }
            file.close();
        }
        // The crash log is consumed, read in full or not, so a later search finds the next one.
        QFile::remove(s.crashLogPath);
    }

    if (!s.applicationState.isEmpty()) {
        logged(s.applicationState);
        logged(QString());
    }
    if (!s.customData.isEmpty()) {
        logged(s.customData);
        logged(QString());
    }

    // Like the crash log, the system back trace bypasses `log`.
    if (!s.backTraceLines.isEmpty()) {
        lines << QStringLiteral("System Backtrace:");
        lines << s.backTraceLines;
        lines << QString();
    }
    return lines;
}

} // namespace ReportText
