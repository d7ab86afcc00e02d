#pragma once

#include <QMainWindow>

class QMenu;

// The main window: menu bar, panes and the open project.
class TMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TMain(QWidget* parent = nullptr);

    // The top-level menus in menu-bar order.
    QMenu* projectMenu() const { return m_projectMenu; }
    QMenu* casesMenu() const { return m_casesMenu; }
    QMenu* variablesMenu() const { return m_variablesMenu; }
    QMenu* codesMenu() const { return m_codesMenu; }
    QMenu* imageMenu() const { return m_imageMenu; }
    QMenu* documentMenu() const { return m_documentMenu; }
    QMenu* analyzeMenu() const { return m_analyzeMenu; }
    QMenu* helpMenu() const { return m_helpMenu; }

private:
    void createMenus();

    QMenu* m_projectMenu = nullptr;
    QMenu* m_casesMenu = nullptr;
    QMenu* m_variablesMenu = nullptr;
    QMenu* m_codesMenu = nullptr;
    QMenu* m_imageMenu = nullptr;
    QMenu* m_documentMenu = nullptr;
    QMenu* m_analyzeMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
};
