#pragma once
#include <QApplication>
#include <QStringList>

// The application: brings the program up, hands unhandled errors to the reporter and
// quits with exit code 0.
class QuorvaneVelora : public QApplication {
    Q_OBJECT
public:
    QuorvaneVelora(int& argc, char** argv);

    // Version data.
    static constexpr int MajorVersion = 4;
    static constexpr int MinorVersion = 0;
    static constexpr int BugVersion = 0;
    static constexpr int NonReleaseVersion = 14;
    static constexpr int StageCode = 3;
    static QStringList VersionTexts() { return {QStringLiteral("2022"), QStringLiteral("4.0.0"), QStringLiteral("Quorvane Velora")}; }

    void Event_Open();
    void Event_Close();
    bool Event_UnhandledException(std::exception_ptr error);

    // Backstop: an exception that reaches Qt's event delivery goes to the reporter.
    bool notify(QObject* receiver, QEvent* event) override;
};

// The one application object.
QuorvaneVelora* App();

// Where the first overlay goes on a screen of this size: centred, then 309 pixels to the
// right (width 348, height 224). Divisions are floating point, cut toward zero.
QRect FirstOverlayPlacement(int screenWidth, int screenHeight);
// The splash: a banner of this size centred on the screen.
QRect SplashPlacement(int screenWidth, int screenHeight, int bannerWidth, int bannerHeight);

// The whole start-up: file types, application object, Open event, default window.
// Returns the process's exit code after the event loop ends.
int RunQuorvane(int argc, char** argv);
