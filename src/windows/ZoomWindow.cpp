#include "windows/ZoomWindow.h"

#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "controlwindow/Controls.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "util/Fault.h"
#include "util/Notify.h"
#include "util/Numbers.h"
#include "windows/AboutBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

ZoomWindow::ZoomWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("ZoomWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Zoom Factor"));
    setFixedSize(229, 65);
    const QFont font = qv::TahomaFont(11);

    // Created in tab order.
    ZoomFactorText = new QLabel(QStringLiteral("Enter the Zoom Factor %"), this);
    ZoomFactorText->setObjectName(QStringLiteral("ZoomFactorText"));
    ZoomFactorText->setGeometry(9, 8, 132, 23);
    ZoomFactorText->setFont(font);
    qv::FitText(ZoomFactorText);
    ZoomFactorText->setToolTip(
        QStringLiteral("Zoom the grid to a new size based on the percentage entered.  This is useful for "
                       "synchronizing the grid to an underlying program in which you have changed the zoom or "
                       "view factor of an image."));

    ZoomFactorPercent = new QLineEdit(this);
    ZoomFactorPercent->setObjectName(QStringLiteral("ZoomFactorPercent"));
    ZoomFactorPercent->setGeometry(139, 10, 79, 19);
    ZoomFactorPercent->setFont(font);
    ZoomFactorPercent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ZoomFactorPercent->setFrame(true);

    EnterButton = new QPushButton(QStringLiteral("Enter"), this);
    EnterButton->setObjectName(QStringLiteral("EnterButton"));
    EnterButton->setGeometry(139, 35, 79, 22);
    EnterButton->setFont(font);
    EnterButton->setAutoDefault(false);

    ZoomCloseButton = new QPushButton(QStringLiteral("Close"), this);
    ZoomCloseButton->setObjectName(QStringLiteral("ZoomCloseButton"));
    ZoomCloseButton->setGeometry(55, 35, 79, 22);
    ZoomCloseButton->setFont(font);
    ZoomCloseButton->setAutoDefault(false);

    ControlEvents::Of(ZoomFactorPercent)->keyDown = [this](const QString& key) {
        return ZoomFactorPercent_KeyDown(key);
    };
    connect(EnterButton, &QPushButton::clicked, this, [this] { qv::Guard([this] { EnterButton_Action(); }); });
    connect(ZoomCloseButton, &QPushButton::clicked, this, [this] { qv::Guard([this] { ZoomCloseButton_Action(); }); });
}

void ZoomWindow::Open()
{
    LanguageModule::ApplyToWindow(this);
    show(); // visible when made
}

bool ZoomWindow::ZoomFactorPercent_KeyDown(const QString& key)
{
    const char16_t code = key.isEmpty() ? 0 : key.at(0).unicode();
    if (code == 13 || code == 3) {
        Zoom();
        close();
        ControlWindow::Instance()->setFocus();
    }
    return false;
}

void ZoomWindow::EnterButton_Action()
{
    Zoom();
}

void ZoomWindow::ZoomCloseButton_Action()
{
    close();
}

void ZoomWindow::Zoom()
{
    using namespace ControlModule;
    const double p = qv::LeadingNumber(ZoomFactorPercent->text());
    // A negative percentage names no size; such an entry, or one too large to be a number,
    // leaves the grid as it is.
    if (!std::isfinite(p) || p < 0)
        return;
    MyOverlay& overlay = Overlay();
    ControlWindow* cw = ControlWindow::Instance();
    const Integer oldBorder = Border;
    overlay.SetVisible(false);

    // Far beyond the largest overlay, so a huge entry ends at the overlay's own limit.
    constexpr Integer limit = 1'000'000;
    const double f = p / 100.0;
    const Integer dW = qv::RoundClamped((f - 1.0) * double(GridWidth), -limit, limit);
    const Integer dH = qv::RoundClamped((f - 1.0) * double(GridHeight), -limit, limit);
    overlay.ResizeGrid(dW, dH);

    const double b = qv::LeadingNumber(cw->CWBorder->text());
    // The widest band that still leaves the grid a pixel inside the largest overlay.
    const Integer border = qv::RoundClamped(f * b, 0, (MyOverlay::kMaxSide - 1) / 2);
    qv::SetText(cw->CWBorder, qv::FormatMask(double(border), QStringLiteral("######")));

    // The border handler moved the overlay up and left by the border's growth; move it
    // back by what it applied, so the top-left corner stays where it was.
    const Integer d = Border - oldBorder;
    overlay.Move(int(overlay.Left() + d), int(overlay.Top() + d));

    overlay.SetVisible(true);
    overlay.Update();
}
