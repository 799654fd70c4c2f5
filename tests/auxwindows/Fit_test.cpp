// Whatever face stands in for the one the windows were laid out in, no label's text is cut.
#include "Helpers.h"

#include "windows/AboutBox.h"
#include "windows/ScreenScalingWindow.h"
#include "windows/SupportWindow.h"
#include "windows/ZoomWindow.h"

#include <QFontMetrics>
#include <QLabel>

namespace {
class FitTest : public ProgramTest {};

bool shownWhole(const QLabel* label, int width)
{
    const QFontMetrics metrics(label->font());
    if (label->wordWrap())
        return metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, label->text()).height()
               <= label->height();
    return metrics.horizontalAdvance(label->text()) <= width && metrics.height() <= label->height();
}
} // namespace

TEST_F(FitTest, EveryLabelShowsItsWholeText)
{
    SupportWindow* sw = SupportWindow::Instance();
    for (QWidget* window : std::initializer_list<QWidget*>{AboutBox::Instance(), ZoomWindow::Instance(),
                                                           ScreenScalingWindow::Instance(), sw}) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            // Steps 5 and 7 reach under the buttons of their rows: only the part left of them counts.
            const int width = (label == sw->SupportStep5 || label == sw->SupportStep7) ? 469 : label->width();
            EXPECT_TRUE(shownWhole(label, width)) << label->objectName().toStdString();
            EXPECT_GE(label->font().stretch() == 0 ? 100 : label->font().stretch(), 75);
        }
    }
}

TEST_F(FitTest, ATextThatFitsKeepsTheDesignFaceAndAWideOneIsNarrowed)
{
    QWidget window;
    auto* roomy = new QLabel(QStringLiteral("Name:"), &window);
    roomy->setGeometry(0, 0, 140, 24);
    roomy->setFont(qv::SystemFont(12));
    qv::FitText(roomy);
    EXPECT_EQ(roomy->font(), qv::SystemFont(12));

    auto* tight = new QLabel(QStringLiteral("Firewall / Security Software:"), &window);
    tight->setGeometry(0, 0, 150, 24);
    tight->setFont(qv::SystemFont(12));
    ASSERT_FALSE(shownWhole(tight, 150));
    qv::FitText(tight);
    EXPECT_TRUE(shownWhole(tight, 150));

    // A text far too long stays cut rather than shrink to nothing.
    auto* hopeless = new QLabel(QString(200, QLatin1Char('W')), &window);
    hopeless->setGeometry(0, 0, 150, 24);
    hopeless->setFont(qv::SystemFont(12));
    qv::FitText(hopeless);
    EXPECT_EQ(hopeless->font().pixelSize(), 8); // two thirds of the design size
    EXPECT_EQ(hopeless->font().stretch(), 75);
}
