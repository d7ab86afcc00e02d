#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class QCheckBox;
class QMenu;
class QPushButton;

// The start-up dialog shown when the program starts without a project: open an existing
// project, re-open a recent one, or close. The main window connects the hooks.
class TIntroScreen : public QDialog {
    Q_OBJECT
public:
    explicit TIntroScreen(QWidget* parent = nullptr);

    // Hooks to the main window.
    std::function<void()> openProject; // runs "&Open..."
    std::function<void()> newProject; // runs "&New..." (no effect in this edition)
    std::function<bool()> projectIsOpen;
    std::function<void(const QString&)> openRecent; // opens a recent project
    std::function<void(bool)> displayStartupChanged; // new state of "Display startup"
    std::function<void(int)> moveMainToMonitor; // Ctrl+1 / Ctrl+2: 0-based monitor

    // The recent projects offered by "Re-open a recently opened project", newest first.
    void setRecentProjects(const QStringList& paths);
    // Mirrors the settings dialog's "Display startup dialog" in the check box (inverted).
    void setDisplayStartup(bool on);

    void FormActivate();
    void OpenBtnClick();
    void CreateBtnClick();
    void ShowClick();
    void CloseBtnClick();
    void RecentClick(const QString& path);

    QPushButton* OpenBtn() const { return m_openBtn; }
    QPushButton* CreateBtn() const { return m_createBtn; }
    QPushButton* ReopenBtn() const { return m_reopenBtn; }
    QPushButton* CloseBtn() const { return m_closeBtn; }
    QCheckBox* Show() const { return m_show; }
    QMenu* RecentMenu() const { return m_recentMenu; }

    void retranslateUi();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void layoutButtons();

    QStringList m_recent;
    QPushButton* m_openBtn = nullptr;
    QPushButton* m_createBtn = nullptr;
    QPushButton* m_reopenBtn = nullptr;
    QPushButton* m_closeBtn = nullptr;
    QCheckBox* m_show = nullptr;
    QMenu* m_recentMenu = nullptr;
    QWidget* m_buttonColumn = nullptr;
};
