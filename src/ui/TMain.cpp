#include "ui/TMain.h"

#include "TwVersion.h"

#include <QMenuBar>

TMain::TMain(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(tw::designCaption());
    resize(1100, 750);
    createMenus();
}

void TMain::createMenus()
{
    QMenuBar* bar = menuBar();
    m_projectMenu = bar->addMenu(tr("&Project"));
    m_casesMenu = bar->addMenu(tr("&Cases"));
    m_variablesMenu = bar->addMenu(tr("&Variables"));
    m_codesMenu = bar->addMenu(tr("&Codes"));
    m_imageMenu = bar->addMenu(tr("Image"));
    m_documentMenu = bar->addMenu(tr("&Document"));
    m_analyzeMenu = bar->addMenu(tr("&Analyze"));
    m_helpMenu = bar->addMenu(tr("&Help"));
}
