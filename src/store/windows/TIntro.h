#pragma once

#include "store/AppFolders.h"

#include <QDialog>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QUrl;

// The about box, also shown briefly as the splash screen at start.
class TIntro : public QDialog {
    Q_OBJECT
public:
    explicit TIntro(const tw::store::AppFolders& folders, QWidget* parent = nullptr);

    // The maker's product page; the link adds the first line of "info.lnk" in the program folder.
    static QString webAddress();

    // Splash (no "OK" button, no link) or about box ("OK" and the web link, maker label hidden).
    void setAboutMode(bool about);

    // Sets the version label (versionLabel of the file version) and hides the translator credit.
    void FormActivate();
    void OkBtnClick();
    // Shows the box with the busy cursor, and hides it three seconds later (returns at once).
    void Show3seconds();
    // Pop-up items: open a folder in the system's file browser.
    void Programpath1Click();
    void CommonApplicationFolder1Click();
    void Configurationpath1Click();
    // Shows the current coder's name.
    void Label3DblClick();
    void LinkLblClick();
    // The address the web link opens.
    QString linkAddress() const;

    std::function<QString()> coderName;
    // Opens a URL (tests replace it); defaults to QDesktopServices after a scheme check.
    std::function<bool(const QUrl&)> openUrl;

    QLabel* VersionLbl() const { return m_version; }
    QLabel* MakerLbl() const { return m_maker; }
    QLabel* TranslatorLbl() const { return m_translator; }
    QLabel* LinkLbl() const { return m_link; }
    QLabel* Label3() const { return m_label3; }
    QPushButton* OkBtn() const { return m_ok; }
    QMenu* PopupMenu() const { return m_popup; }

    void retranslateUi();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openFolder(const QString& folder);

    tw::store::AppFolders m_folders;
    QLabel* m_title = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_maker = nullptr;
    QLabel* m_translator = nullptr;
    QLabel* m_link = nullptr;
    QLabel* m_label3 = nullptr;
    QPushButton* m_ok = nullptr;
    QMenu* m_popup = nullptr;
    QAction* m_programPath = nullptr;
    QAction* m_commonPath = nullptr;
    QAction* m_userPath = nullptr;
};
