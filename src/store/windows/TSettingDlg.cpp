/*
 * Program settings dialog. load copies a ProgramSettings into the controls and store copies them
 * back; the caller decides when each runs. Every show, FormActivate takes a snapshot of five
 * values, and the Cancel button puts those five back before rejecting. That way a dialog reused
 * without a new load reopens with them. The search-bar flag has no control and only passes through
 * load and store, and the two browse buttons use the replaceable pickFolder hook.
 */
#include "store/windows/TSettingDlg.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

TSettingDlg::TSettingDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SettingDlg"));
    // Default picker, parented to this dialog. An empty result from a cancelled picker leaves the
    // folder field unchanged.
    pickFolder = [this](const QString& start, const QString& title) {
        return QFileDialog::getExistingDirectory(this, title, start);
    };

    m_backupGroup = new QGroupBox(this);
    m_dateBackup = new QCheckBox;
    m_sessionBackup = new QCheckBox;
    m_compress = new QRadioButton;
    m_noCompress = new QRadioButton;
    m_autoBackup = new QCheckBox;
    m_autoBackupDays = new QSpinBox;
    // Range 1 to 30 days with 7 as default. These controls are disabled and hidden just below, and
    // load and store never read or write them.
    m_autoBackupDays->setRange(1, 30);
    m_autoBackupDays->setValue(7);
    m_daysLabel = new QLabel;
    // Automatic backups do not exist in this edition.
    for (QWidget* w : std::initializer_list<QWidget*> { m_autoBackup, m_autoBackupDays, m_daysLabel }) {
        w->setEnabled(false);
        w->hide();
    }
    auto* bl = new QVBoxLayout(m_backupGroup);
    bl->addWidget(m_dateBackup);
    bl->addWidget(m_sessionBackup);
    auto* radios = new QVBoxLayout;
    // The 20-pixel left margin indents the compression choice under the session-backup check box
    // it depends on.
    radios->setContentsMargins(20, 0, 0, 0);
    radios->addWidget(m_compress);
    radios->addWidget(m_noCompress);
    bl->addLayout(radios);
    auto* autoRow = new QHBoxLayout;
    autoRow->addWidget(m_autoBackup);
    autoRow->addWidget(m_autoBackupDays);
    autoRow->addWidget(m_daysLabel);
    bl->addLayout(autoRow);
    // The compression choice only applies to session backups, so the radios follow the check box.
    // load also sets this enablement directly, because setChecked with an unchanged state emits no
    // toggled signal.
    connect(m_sessionBackup, &QCheckBox::toggled, this, [this](bool on) {
        m_compress->setEnabled(on);
        m_noCompress->setEnabled(on);
    });

    m_foldersGroup = new QGroupBox(this);
    m_projectLabel = new QLabel;
    m_outputLabel = new QLabel;
    m_projectFolder = new QLineEdit;
    m_projectFolder->setObjectName(QStringLiteral("ProjectFolder"));
    m_outputFolder = new QLineEdit;
    m_outputFolder->setObjectName(QStringLiteral("OutputFolder"));
    m_projectBrowse = new QToolButton;
    m_projectBrowse->setText(QStringLiteral("..."));
    m_outputBrowse = new QToolButton;
    m_outputBrowse->setText(QStringLiteral("..."));
    auto* fl = new QGridLayout(m_foldersGroup);
    fl->addWidget(m_projectLabel, 0, 0);
    fl->addWidget(m_projectFolder, 0, 1);
    fl->addWidget(m_projectBrowse, 0, 2);
    fl->addWidget(m_outputLabel, 1, 0);
    fl->addWidget(m_outputFolder, 1, 1);
    fl->addWidget(m_outputBrowse, 1, 2);
    // The project browse button runs OpenExclusionLClick and the output one SpeedButton2Click;
    // both write only their own field.
    connect(m_projectBrowse, &QToolButton::clicked, this, &TSettingDlg::OpenExclusionLClick);
    connect(m_outputBrowse, &QToolButton::clicked, this, &TSettingDlg::SpeedButton2Click);

    m_miscGroup = new QGroupBox(this);
    m_precisionLabel = new QLabel;
    m_precision = new QSpinBox;
    // Precision is limited to 1..5. QSpinBox::setValue clamps anything outside, so a stored 0
    // shows as 1.
    m_precision->setRange(1, 5);
    m_importLabel = new QLabel;
    m_importLength = new QSpinBox;
    // Import length runs from 35 to 250 with 150 as default; a stored 300 shows as 250.
    m_importLength->setRange(35, 250);
    m_importLength->setValue(150);
    m_cycleColor = new QCheckBox;
    m_displayStartup = new QCheckBox;
    auto* ml = new QGridLayout(m_miscGroup);
    ml->addWidget(m_precisionLabel, 0, 0);
    ml->addWidget(m_precision, 0, 1);
    ml->addWidget(m_importLabel, 1, 0);
    ml->addWidget(m_importLength, 1, 1);
    ml->addWidget(m_cycleColor, 2, 0, 1, 2);
    ml->addWidget(m_displayStartup, 3, 0, 1, 2);

    m_ok = new QPushButton(this);
    // As the default button, Ok is the one Enter presses.
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // Only this button restores the snapshot before rejecting. Escape or closing the window calls
    // reject directly and keeps any edits in the controls.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        ElPopupButton2Click();
        reject();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_backupGroup);
    layout->addWidget(m_foldersGroup);
    layout->addWidget(m_miscGroup);
    layout->addLayout(buttons);
    retranslateUi();
}

void TSettingDlg::retranslateUi()
{
    setWindowTitle(tr("Program settings"));
    m_backupGroup->setTitle(tr("Backup"));
    m_dateBackup->setText(tr("Add current date to suggested backup name"));
    m_sessionBackup->setText(tr("Create a session backup"));
    m_compress->setText(tr("With compression (slow on very large projects)"));
    m_noCompress->setText(tr("Without compression (requires more disk space)"));
    m_autoBackup->setText(tr("Automatic backup every:"));
    m_daysLabel->setText(tr("days"));
    m_foldersGroup->setTitle(tr("Default folders"));
    m_projectLabel->setText(tr("Project:"));
    m_outputLabel->setText(tr("Output:"));
    m_miscGroup->setTitle(tr("Miscellaneous"));
    m_precisionLabel->setText(tr("Percentage decimal places:"));
    m_importLabel->setText(tr("Import as document text longer than:"));
    m_cycleColor->setText(tr("Assign next color to new code"));
    m_displayStartup->setText(tr("Display startup dialog"));
    m_ok->setText(tr("Ok"));
    m_cancel->setText(tr("Cancel"));
}

void TSettingDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TSettingDlg::load(const tw::store::ProgramSettings& s)
{
    // Every value goes straight into its control. Spin-box values are clamped to their ranges, so
    // store can return a different number than the one loaded.
    m_projectFolder->setText(s.projectFolder);
    m_outputFolder->setText(s.outputFolder);
    m_precision->setValue(s.precision);
    m_importLength->setValue(s.importTextLength);
    m_dateBackup->setChecked(s.dateBackup);
    m_sessionBackup->setChecked(s.sessionBackup);
    m_compress->setChecked(s.compressBackup);
    // Both radios are set explicitly, so exactly one is checked after load whatever their previous
    // state.
    m_noCompress->setChecked(!s.compressBackup);
    // Compression is enabled only with session backups, the same rule the toggled connection keeps
    // afterwards.
    m_compress->setEnabled(s.sessionBackup);
    m_noCompress->setEnabled(s.sessionBackup);
    m_cycleColor->setChecked(s.cycleColor);
    m_displayStartup->setChecked(s.displayStartup);
    // No control shows this flag. It is kept here so that store writes it back unchanged unless
    // setSearchBar altered it.
    m_searchBar = s.searchBar;
}

void TSettingDlg::store(tw::store::ProgramSettings& s) const
{
    s.projectFolder = m_projectFolder->text();
    s.outputFolder = m_outputFolder->text();
    s.precision = m_precision->value();
    s.importTextLength = m_importLength->value();
    s.dateBackup = m_dateBackup->isChecked();
    s.sessionBackup = m_sessionBackup->isChecked();
    // noCompress is not read: the two radios share a parent and are exclusive, so compress alone
    // carries the choice.
    s.compressBackup = m_compress->isChecked();
    s.cycleColor = m_cycleColor->isChecked();
    s.displayStartup = m_displayStartup->isChecked();
    s.searchBar = m_searchBar;
}

void TSettingDlg::showEvent(QShowEvent* event)
{
    FormActivate();
    QDialog::showEvent(event);
}

void TSettingDlg::FormActivate()
{
    // Taken on every show, so the snapshot holds whatever the controls contained then, normally
    // the values just loaded.
    m_keptProject = m_projectFolder->text();
    m_keptOutput = m_outputFolder->text();
    m_keptPrecision = m_precision->value();
    m_keptDateBackup = m_dateBackup->isChecked();
    m_keptCycleColor = m_cycleColor->isChecked();
}

void TSettingDlg::ElPopupButton2Click()
{
    // Import length, session backup, compression and display-startup are not part of the snapshot
    // and keep any edits.
    m_projectFolder->setText(m_keptProject);
    m_outputFolder->setText(m_keptOutput);
    m_precision->setValue(m_keptPrecision);
    m_dateBackup->setChecked(m_keptDateBackup);
    m_cycleColor->setChecked(m_keptCycleColor);
}

void TSettingDlg::OpenExclusionLClick()
{
    // The field's current text is the picker's starting folder. With no hook set the result is
    // empty and the field is left alone.
    const QString chosen = pickFolder ? pickFolder(m_projectFolder->text(), tr("Project Folder")) : QString();
    if (!chosen.isEmpty())
        m_projectFolder->setText(chosen);
}

void TSettingDlg::SpeedButton2Click()
{
    // Same pattern for the output folder: an empty choice changes nothing.
    const QString chosen = pickFolder ? pickFolder(m_outputFolder->text(), tr("Output Folder")) : QString();
    if (!chosen.isEmpty())
        m_outputFolder->setText(chosen);
}
