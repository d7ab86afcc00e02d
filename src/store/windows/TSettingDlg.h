#pragma once

#include "store/ProgramSettings.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

// "Program settings": backup options, default folders and miscellaneous options.
// The main window loads the program settings into it, shows it, and on "Ok" takes them back
// and writes the keys.
class TSettingDlg : public QDialog {
    Q_OBJECT
public:
    explicit TSettingDlg(QWidget* parent = nullptr);

    // Controls from settings and back (every key "Ok" writes).
    void load(const tw::store::ProgramSettings& s);
    void store(tw::store::ProgramSettings& s) const;

    // Remembers the two folders, the precision and the two remembered check boxes;
    // "Cancel" (ElPopupButton2Click) restores exactly those five.
    void FormActivate();
    void ElPopupButton2Click();
    // Browse buttons: a folder picker titled "Project Folder" / "Output Folder".
    void OpenExclusionLClick();
    void SpeedButton2Click();

    QLineEdit* ProjectFolder() const { return m_projectFolder; }
    QLineEdit* OutputFolder() const { return m_outputFolder; }
    QSpinBox* Precision() const { return m_precision; }
    QSpinBox* ImportLength() const { return m_importLength; }
    QCheckBox* DateBackup() const { return m_dateBackup; }
    QCheckBox* SessionBackup() const { return m_sessionBackup; }
    QRadioButton* Compress() const { return m_compress; }
    QRadioButton* NoCompress() const { return m_noCompress; }
    QCheckBox* CycleColor() const { return m_cycleColor; }
    QCheckBox* DisplayStartup() const { return m_displayStartup; }
    QCheckBox* AutoBackup() const { return m_autoBackup; }
    QSpinBox* AutoBackupDays() const { return m_autoBackupDays; }
    QPushButton* OkBtn() const { return m_ok; }
    QPushButton* CancelBtn() const { return m_cancel; }
    bool searchBar() const { return m_searchBar; }
    void setSearchBar(bool on) { m_searchBar = on; }

    // A folder picker for tests and the browse buttons: given the start folder and title,
    // returns the chosen folder or empty. Defaults to QFileDialog::getExistingDirectory.
    std::function<QString(const QString&, const QString&)> pickFolder;

    void retranslateUi();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QGroupBox* m_backupGroup = nullptr;
    QGroupBox* m_foldersGroup = nullptr;
    QGroupBox* m_miscGroup = nullptr;
    QLabel* m_projectLabel = nullptr;
    QLabel* m_outputLabel = nullptr;
    QLabel* m_precisionLabel = nullptr;
    QLabel* m_importLabel = nullptr;
    QLabel* m_daysLabel = nullptr;
    QLineEdit* m_projectFolder = nullptr;
    QLineEdit* m_outputFolder = nullptr;
    QToolButton* m_projectBrowse = nullptr;
    QToolButton* m_outputBrowse = nullptr;
    QSpinBox* m_precision = nullptr;
    QSpinBox* m_importLength = nullptr;
    QCheckBox* m_dateBackup = nullptr;
    QCheckBox* m_sessionBackup = nullptr;
    QRadioButton* m_compress = nullptr;
    QRadioButton* m_noCompress = nullptr;
    QCheckBox* m_cycleColor = nullptr;
    QCheckBox* m_displayStartup = nullptr;
    QCheckBox* m_autoBackup = nullptr;
    QSpinBox* m_autoBackupDays = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_searchBar = true;

    // Remembered on activation for "Cancel".
    QString m_keptProject;
    QString m_keptOutput;
    int m_keptPrecision = 1;
    bool m_keptDateBackup = true;
    bool m_keptCycleColor = false;
};
