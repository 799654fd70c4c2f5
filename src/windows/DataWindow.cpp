#include "windows/DataWindow.h"

#include "app/ControlModule.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "util/Fault.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

DataWindow::DataWindow()
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("DataWindow"));
    setWindowTitle(QStringLiteral("XY Coordinates"));
    auto* grid = new QGridLayout(this);
    const char* unitNames[] = {"Pixels", "Percent", "User Project Dimensions:"};
    for (int k = 0; k < 3; ++k) {
        m_units[k] = new QRadioButton(QString::fromLatin1(unitNames[k]), this);
        grid->addWidget(m_units[k], 0, k);
    }
    DWUserHeight = new QLineEdit(this);
    DWUserHeight->setObjectName(QStringLiteral("DWUserHeight"));
    DWUserWidth = new QLineEdit(this);
    DWUserWidth->setObjectName(QStringLiteral("DWUserWidth"));
    grid->addWidget(DWUserHeight, 1, 1);
    grid->addWidget(DWUserWidth, 1, 2);
    DWCoordinatesY = new QLineEdit(this);
    DWCoordinatesY->setObjectName(QStringLiteral("DWCoordinatesY"));
    DWCoordinatesY->setMinimumWidth(546);
    DWCoordinatesX = new QLineEdit(this);
    DWCoordinatesX->setObjectName(QStringLiteral("DWCoordinatesX"));
    DWCoordinatesX->setMinimumWidth(546);
    grid->addWidget(DWCoordinatesY, 2, 0, 1, 3);
    grid->addWidget(DWCoordinatesX, 3, 0, 1, 3);
    setVisible(false);
}

QRadioButton* DataWindow::DisplayModeBttn(int index) const
{
    return (index >= 0 && index < 3) ? m_units[index] : nullptr;
}

void DataWindow::Open()
{
    Event_Open();
}

void DataWindow::Event_Open()
{
    if (!ControlModule::o) {
        ControlModule::LaunchOverlay();
        return;
    }
    move(int(ControlModule::PositionDWLeft), int(ControlModule::PositionDWTop));
    m_units[0]->setChecked(true);
    DisplayChoice = LanguageModule::WordPixels;
    ControlModule::o->RedrawGrid();
}

void DataWindow::Event_Close()
{
    ControlModule::DataWindowOpenSub();
    ControlModule::PositionDWTop = y();
    ControlModule::PositionDWLeft = x();
}

void DataWindow::Event_Minimize() { ControlModule::VisibleStatusDW = false; }
void DataWindow::Event_Maximize() { ControlModule::VisibleStatusDW = true; }

void DataWindow::CWCopyBttn_Action()
{
    QApplication::clipboard()->setText(QStringLiteral("Y (Height) Coordinates:   ") + DWCoordinatesY->text()
                                       + QStringLiteral("     \n\rX (Width)  Coordinates:   ") + DWCoordinatesX->text());
}

void DataWindow::closeEvent(QCloseEvent* event)
{
    qv::Guard([this] { Event_Close(); });
    event->accept();
}
