// The real program on a real display: it comes up, and closing its control window ends it
// with exit code 0.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace {
QString programPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/quorvane");
}

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The program's visible window that is not an overlay: the control palette; 0 if none.
xcb_window_t findPalette(qint64 pid)
{
    const QStringList ids = run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                            QStringLiteral("--pid"), QString::number(pid)})
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& id : ids) {
        const QString name = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id});
        if (!name.isEmpty() && !name.startsWith(QLatin1String("Quorvane overlay")))
            return xcb_window_t(id.toULong());
    }
    return 0;
}

// What a window manager's close button does: ask the window to close.
void askToClose(xcb_window_t window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11->connection();
    auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_NONE;
        free(r);
        return a;
    };
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}
} // namespace

TEST(Program, StartsWithTheGridRightOfCentreAndQuitsWithZeroWhenThePaletteCloses)
{
    QTemporaryDir data;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path()); // no default settings file
    program.setProcessEnvironment(env);
    program.start(programPath(), {});
    ASSERT_TRUE(program.waitForStarted(5000));

    xcb_window_t palette = 0;
    for (int k = 0; k < 100 && !palette; ++k) {
        QTest::qWait(100);
        palette = findPalette(program.processId());
    }
    ASSERT_NE(palette, 0u) << "the control window did not appear";
    QTest::qWait(300);

    // The grid floats where start-up puts it: centred, then 309 pixels right.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const int left = int((screen.width() - 348) / 2) + 309;
    const int top = int((screen.height() - 224) / 2);
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, left, top, 324, 200).toImage();
    EXPECT_EQ(shot.pixel(100, 0) & 0xFFFFFF, 0xFF0000u); // the red outline along the top edge

    askToClose(palette);
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}
