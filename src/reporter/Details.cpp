/*
 * Collects the facts a report carries and turns them into the details text. SetDetails reads the
 * executable, version, memory figures, user, computer, system, network interfaces, windows and the
 * reported exception into one ReportText::DetailsSources. It then lets ReportText::BuildDetails
 * format them, echoing lines to the log through log. The readers in the reporter namespace draw on
 * /proc, getrusage, the heap allocator, Qt's network interfaces and the top-level widgets.
 * ReadMemoryFigures throws when a source cannot be read, and that exception leaves SetDetails with
 * iDetails unchanged.
 */
#include "reporter/BugReporter.h"

#include "app/QuorvaneVelora.h"
#include "reporter/CrashHooks.h"
#include "reporter/ReportText.h"
#include "reporter/SystemInfo.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QLoggingCategory>
#include <QNetworkInterface>
#include <QSet>
#include <QSysInfo>
#include <QThread>
#include <QWidget>

#include <cxxabi.h>
#include <pwd.h>
#include <sys/resource.h>
#include <system_error>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

// log writes report lines to this category at info level, so the category's logging rules decide
// whether they appear.
Q_LOGGING_CATEGORY(lcReporter, "quorvane.reporter")

StackTraceException::StackTraceException(const std::string& message)
    : std::runtime_error(message)
    , stack(CrashHooks::Backtrace(1))
{
}

namespace reporter {

QString UserName()
{
    // Uses the password-database entry of the real user id. When there is no entry or its name is
    // empty, the USER environment variable is used instead, which may itself be empty.
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_name && *entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

QString ComputerName()
{
    return QSysInfo::machineHostName();
}

QString LongVersion()
{
    // Without App() no version text is read. With it, value(0) gives an empty text when the list
    // is empty.
    if (!App())
        return QString();
    return QuorvaneVelora::VersionTexts().value(0);
}

namespace {

// "Name:   1234 kB" lines of a /proc file, in kB; none when the file cannot be read.
std::optional<QHash<QByteArray, qint64>> readKiloByteTable(const char* path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QHash<QByteArray, qint64> table;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const int colon = line.indexOf(':');
        // Lines without a name before the colon are skipped. For example, "MemTotal:   16384 kB"
        // becomes key "MemTotal" with value 16384. The unit is not checked, and a repeated name
        // keeps its last value.
        if (colon <= 0)
            continue;
        const QList<QByteArray> parts = line.mid(colon + 1).simplified().split(' ');
        bool ok = false;
        const qint64 value = parts.value(0).toLongLong(&ok);
        if (ok)
            table.insert(line.left(colon), value);
    }
    return table;
}

// The live objects of the program: every object in the trees of the application and of
// its windows.
qint64 countLiveObjects()
{
    QSet<const QObject*> seen;
    // findChildren searches the whole tree. The set keeps a widget that is also a child of the
    // application, or a tree met twice, from being counted again. The roots count too.
    const auto visit = [&seen](const QObject* root) {
        if (!root || seen.contains(root))
            return;
        seen.insert(root);
        for (const QObject* child : root->findChildren<QObject*>())
            seen.insert(child);
    };
    visit(QCoreApplication::instance());
    for (const QWidget* w : QApplication::topLevelWidgets())
        visit(w);
    return seen.size();
}

} // namespace

ReportText::MemoryFigures ReadMemoryFigures()
{
    ReportText::MemoryFigures m;
    const auto system = readKiloByteTable("/proc/meminfo");
    const auto self = readKiloByteTable("/proc/self/status");
    if (!system || !self)
        throw std::runtime_error("the system's memory figures cannot be read");
    rusage usage {};
    if (::getrusage(RUSAGE_SELF, &usage) != 0)
        throw std::runtime_error("the program's resource usage cannot be read");
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pageSize <= 0)
        throw std::runtime_error("the page size cannot be read");

    // A missing key reads as 0 through value(). MemTotal is given in kB, so 16384 kB becomes
    // 16777216 bytes.
    m.physicalRAM = double(system->value("MemTotal")) * 1024.0;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 heap = ::mallinfo2();
    // In-use bytes of ordinary heap chunks plus bytes in mmapped blocks. Older C libraries fall
    // back to the data segment size, VmData.
    m.runtimeBytesUsed = double(heap.uordblks) + double(heap.hblkhd);
#else
    m.runtimeBytesUsed = double(self->value("VmData")) * 1024.0;
#endif
    m.runtimeObjectCount = countLiveObjects();
    m.residentSize = double(self->value("VmRSS")) * 1024.0;
    m.virtualSize = double(self->value("VmSize")) * 1024.0;
    m.integralMaxResidentSize = qint64(usage.ru_maxrss) * 1024; // Linux counts it in KiB
    m.pageIns = double(usage.ru_majflt);
    m.pageSize = pageSize;
    // Converts kB to bytes, then to whole pages, truncating. For example, MemFree 8000 kB with
    // 4096-byte pages gives 8000*1024/4096 = 2000 pages.
    const auto pages = [&](const char* key) { return system->value(key) * 1024 / pageSize; };
    m.freePages = pages("MemFree");
    m.inactivePages = pages("Inactive");
    m.activePages = pages("Active");
    m.wiredPages = pages("Unevictable");
    return m;
}

std::vector<ReportText::InterfaceInfo> ReadInterfaces()
{
    std::vector<ReportText::InterfaceInfo> list;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        ReportText::InterfaceInfo info;
        const QList<QNetworkAddressEntry> entries = i.addressEntries();
        // Takes the first IPv4 address, else the first address of any kind. An interface with no
        // addresses still gets an entry, with an empty address and mask but with its hardware
        // address.
        auto chosen = std::find_if(entries.begin(), entries.end(), [](const QNetworkAddressEntry& e) {
            return e.ip().protocol() == QAbstractSocket::IPv4Protocol;
        });
        if (chosen == entries.end() && !entries.isEmpty())
            chosen = entries.begin();
        if (chosen != entries.end()) {
            info.address = chosen->ip().toString();
            info.mask = chosen->netmask().toString();
        }
        info.hardwareAddress = i.hardwareAddress();
        list.push_back(info);
    }
    return list;
}

std::vector<std::optional<ReportText::WindowInfo>> ReadWindows()
{
    std::vector<std::optional<ReportText::WindowInfo>> list;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        // A null widget is kept as an empty entry, so the list has one entry per top-level widget
        // in order.
        if (!w) {
            list.emplace_back(std::nullopt);
            continue;
        }
        ReportText::WindowInfo info;
        info.isReportWindow = qobject_cast<const BugReporter*>(w) != nullptr;
        info.visible = w->isVisible();
        info.className = QString::fromLatin1(w->metaObject()->className());
        info.title = w->windowTitle();
        if (const QWidget* focus = w->focusWidget())
            info.focusName = focus->objectName();
        list.emplace_back(info);
    }
    return list;
}

ReportText::ExceptionInfo DescribeError(std::exception_ptr error)
{
    ReportText::ExceptionInfo info;
    info.typeName = BugReporter::GetExceptionName(error);
    // The stored exception is rethrown to reach its concrete type. StackTraceException must be
    // caught before std::exception, which it derives from. Any other exception leaves only the
    // type name. A null error skips the rethrow, so every field stays empty.
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const StackTraceException& e) {
        info.message = QString::fromUtf8(e.what());
        info.stack = e.stack;
    } catch (const std::system_error& e) {
        info.message = QString::fromUtf8(e.what());
        info.errorNumber = e.code().value();
    } catch (const std::exception& e) {
        info.message = QString::fromUtf8(e.what());
    } catch (...) {
    }
    return info;
}

} // namespace reporter

QString BugReporter::GetObjectClassName(const std::type_info* type)
{
    if (!type)
        return QString();
    int status = 0;
    // On success the demangled name is allocated with malloc and freed below. On failure it is
    // null and the raw mangled name is used instead; std::free(nullptr) does nothing.
    char* name = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    const QString result = QString::fromLatin1(status == 0 && name ? name : type->name());
    std::free(name);
    return result;
}

QString BugReporter::GetExceptionName(std::exception_ptr error)
{
    if (!error)
        return QString();
    try {
        // Rethrowing inside try makes the exception the one being handled, so
        // __cxa_current_exception_type names its dynamic type. For example, a thrown
        // std::out_of_range gives "std::out_of_range".
        std::rethrow_exception(error);
    } catch (...) {
        return GetObjectClassName(abi::__cxa_current_exception_type());
    }
}

QString BugReporter::FormatMemory(double bytes)
{
    return ReportText::FormatMemory(bytes);
}

QString BugReporter::DateString(const std::optional<QDateTime>& date)
{
    return ReportText::DateString(date);
}

QString BugReporter::log(const QString& text)
{
    qCInfo(lcReporter).noquote() << text;
    return text;
}

void BugReporter::SetDetails(std::exception_ptr error, const QString& crashLogPath)
{
    ReportText::DetailsSources s;
    s.reasonText = ReasonText;
    s.now = QDateTime::currentDateTime();
    s.haveApplication = App() != nullptr;
    // The executable and version facts are gathered only when App() is non-null. The executable's
    // facts are left out when its file no longer exists. Dates that are invalid stay unset.
    if (s.haveApplication) {
        const QFileInfo exe(QCoreApplication::applicationFilePath());
        if (exe.exists()) {
            ReportText::ExecutableInfo e;
            e.name = exe.fileName();
            e.nativePath = QDir::toNativeSeparators(exe.absoluteFilePath());
            e.size = exe.size();
            if (const QDateTime d = exe.lastModified(); d.isValid())
                e.modified = d;
            if (const QDateTime d = exe.birthTime(); d.isValid())
                e.created = d;
            s.executable = e;
        }
        ReportText::VersionInfo v;
        v.major = QuorvaneVelora::MajorVersion;
        v.minor = QuorvaneVelora::MinorVersion;
        v.bug = QuorvaneVelora::BugVersion;
        v.nonRelease = QuorvaneVelora::NonReleaseVersion;
        const QStringList texts = QuorvaneVelora::VersionTexts();
        v.longVersion = texts.value(0);
        v.shortVersion = texts.value(1);
        v.packageInfo = texts.value(2);
        s.version = v;
    }
    // Throws when memory figures cannot be read. This leaves the function before iDetails is
    // touched.
    s.memory = reporter::ReadMemoryFigures();
    s.userName = reporter::UserName();
    s.computerName = reporter::ComputerName();
    s.osName = QSysInfo::prettyProductName();
    // Kernel type and version joined by a space, for example "linux 6.1.0".
    s.osVersion = QSysInfo::kernelType() + QStringLiteral(" ") + QSysInfo::kernelVersion();
    s.processorCount = QThread::idealThreadCount();
    s.commandLine = QCoreApplication::arguments().join(QLatin1Char(' '));
    s.interfaces = reporter::ReadInterfaces();
    // The exception part is filled only for a non-null error, so a report opened by hand carries
    // none.
    if (error)
        s.exception = reporter::DescribeError(error);
    s.windows = reporter::ReadWindows();
    s.crashLogPath = crashLogPath;
    s.applicationState = BugReporterConfiguration::QueryApplicationState();
    s.customData = CustomData;
    s.backTraceLines = BackTraceLines;

    // The callback logs each line that BuildDetails hands it. The lines are then joined with
    // ReportText::EndOfLine() into one text.
    iDetails = ReportText::BuildDetails(s, [](const QString& line) { log(line); }).join(ReportText::EndOfLine());
}
