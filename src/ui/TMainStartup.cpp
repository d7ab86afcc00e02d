// TMain's start-up and shut-down: window creation, first activation, language, program
// settings dialog, about box, closing.
#include "ui/TMain.h"

#include "coding/windows/CodeList.h"
#include "platform/ini/IniFile.h"
#include "platform/text/ErrorText.h"
#include "store/Startup.h"
#include "store/WordIndex.h"
#include "store/windows/TIntro.h"
#include "store/windows/TIntroScreen.h"
#include "store/windows/TSettingDlg.h"
#include "widgets/JobRunner.h"
#include "widgets/Language.h"
#include "widgets/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <QTableWidget>

#include <exception>
#include <utility>

using tw::ui::Language;
using tw::ui::MessageBox;

namespace {
// The section in the program settings file that holds the options, such as "Display startup".
const QString kOptions = QStringLiteral("OPTIONS");
}

void TMain::setFolders(const tw::store::AppFolders& folders)
{
    m_folders = folders;
    // The folders are stored before readProgramSettings runs, so it sees the new ones.
    readProgramSettings();
}

void TMain::FormCreate(const QStringList& arguments, bool firstRun)
{
    m_arguments = arguments;
    m_firstRun = firstRun;
    try {
        // UniqueConnection keeps a second FormCreate call from connecting LangSwitched twice.
        connect(Language::instance(), &Language::switched, this, &TMain::LangSwitched, Qt::UniqueConnection);
        tw::store::deleteStaleLanguageFiles(m_folders);

        const tw::store::SampleDataResult data = tw::store::extractSampleData(
            m_folders, firstRun, tw::store::isDataSwitch(arguments), m_settings.archivePassword.toLatin1());
        for (const QString& m : data.messages)
            MessageBox::information(this, m);
        for (const QString& e : data.errors)
            MessageBox::warning(this, e);
        // The first written file ending in ".wpj", in any letter case, becomes the sample to
        // offer; break ignores any later ones.
        for (const QString& f : data.written)
            if (f.endsWith(QStringLiteral(".wpj"), Qt::CaseInsensitive)) {
                m_sampleToOffer = QDir(m_folders.projects).filePath(f);
                break;
            }

        // The defaults are set only when the projects folder exists as a directory.
        if (QFileInfo(m_folders.projects).isDir()) {
            m_defaultProjectFolder = m_folders.projects;
            m_modelsFolder = tw::store::modelsFolder(m_folders);
        }

        // The main window's texts are set once; they follow every language switch from here.
        Language::track(this);

        m_intro = new TIntro(m_folders, this);
        m_intro->coderName = [this] { return m_view->coderName(); };
        m_introScreen = new TIntroScreen(this);
        m_introScreen->openProject = [this] { Open1Click(); };
        m_introScreen->projectIsOpen = [this] { return m_project.isOpen(); };
        // The path goes into the recent list even when the file is missing; a missing file only
        // gives a warning.
        m_introScreen->openRecent = [this](const QString& path) {
            m_recent.add(path);
            if (QFileInfo::exists(path))
                OpenTheFile(path);
            else
                MessageBox::warning(this, tr("File not found!"));
        };
        // This callback updates the setting and the settings dialog's check box and writes that
        // one key at once. It relies on m_settingDlg, which is created below, before the screen
        // can call it.
        m_introScreen->displayStartupChanged = [this](bool on) {
            m_settings.displayStartup = on;
            m_settingDlg->DisplayStartup()->setChecked(on);
            tw::ini::IniFile ini(m_folders.programSettingsFile());
            QDir().mkpath(m_folders.user);
            ini.writeBool(kOptions, u"Display startup", on);
            if (const tw::Status saved = ini.save(); !saved)
                MessageBox::warning(this, saved.message());
        };
        m_introScreen->moveMainToMonitor = [this](int monitor) { moveToMonitor(monitor); };
        m_settingDlg = new TSettingDlg(this);
        applySettingsToDialog();

        const int lang = tw::store::pickLanguage(m_settings.language, m_folders.common);
        Language::instance()->fillMenu(m_languageMenu);
        const QString failure = Language::instance()->switchTo(lang);
        // The language stored in the settings is whatever Language reports as current after the
        // switch, not the number that was picked.
        m_settings.language = Language::instance()->current();
        if (!failure.isEmpty())
            MessageBox::warning(this, failure);
    } catch (const std::exception&) {
        // Any std::exception skips the rest of start-up and shows a general error that names Main
        // and FormCreate.
        MessageBox::warning(this, tw::text::errorIn(QStringLiteral("Main"), QStringLiteral("FormCreate")));
    }
}

void TMain::LangSwitched(int language)
{
    m_settings.language = language;
    const auto help = [this](const char* name) {
        const QString p = m_folders.program + QLatin1Char('/') + QLatin1String(name);
        return QFileInfo::exists(p) ? p : QString();
    };
    QString file;
    if (language == tw::store::kLangFrench)
        file = help("TALLYWEAVEFR.CHM");
    else if (language == tw::store::kLangSpanish)
        file = help("TALLYWEAVEES.CHM");
    // For example, Spanish with TALLYWEAVEES.CHM absent falls back to TALLYWEAVE.CHM, as does any
    // language other than French or Spanish.
    m_helpFile = file.isEmpty() ? m_folders.program + QStringLiteral("/TALLYWEAVE.CHM") : file;
    // "Delete Cases..." of the cases menu takes the case pop-up's "Delete cases..." caption.
    m_menus->setCaption(
        QStringLiteral("DeleteCases1"), QCoreApplication::translate("tw::store::CasePane", "Delete cases..."));
}

void TMain::applySettingsToDialog()
{
    // Before FormCreate has created the settings dialog, this does nothing.
    if (m_settingDlg)
        m_settingDlg->load(m_settings);
}

bool TMain::FormActivate()
{
    // Only the first activation does this work; every later activation returns true at once.
    if (!m_firstActivation)
        return true;
    // m_activationStep records how far activation got, so the catch can report the step that
    // failed.
    m_activationStep = 1;
    try {
        tw::ini::IniFile ini(m_folders.programSettingsFile());
        m_settings.read(ini, m_folders.projects);
        // The right part gets what is left, but at least 1: a view 1000 wide with leftPanel 300
        // gives {300, 700}, and leftPanel 1200 gives {1200, 1}.
        const int total = std::max(1, m_view->width());
        m_view->setSizes({ m_settings.leftPanel, std::max(1, total - m_settings.leftPanel) });
        // A negative value in any of the three pane sizes leaves the left panel's split as it is.
        if (m_settings.pane1 >= 0 && m_settings.pane2 >= 0 && m_settings.pane3 >= 0)
            m_view->LeftPanel()->setSizes({ m_settings.pane1, m_settings.pane2, m_settings.pane3 });
        m_activationStep = 2;

        m_recent.read(ini);
        rebuildRecentMenu();
        if (m_settings.projectFolder.isEmpty())
            m_settings.projectFolder = m_defaultProjectFolder;
        m_activationStep = 3;
        if (m_settings.outputFolder.isEmpty())
            m_settings.outputFolder = m_defaultProjectFolder;
        m_activationStep = 4;
        applySettingsToDialog();
        m_activationStep = 5;

        // Once the dialog has been loaded, a project folder in it that is not empty replaces the
        // default.
        if (m_settingDlg && !m_settingDlg->ProjectFolder()->text().isEmpty())
            m_defaultProjectFolder = m_settingDlg->ProjectFolder()->text();
        m_activationStep = 6;

        // The thesaurus: a damaged file is reported and kept as it is.
        if (tw::Status th = m_thesaurus.LoadThesaurus(m_folders.user, m_folders.program); !th)
            MessageBox::warning(this, th.message());
        // From here on, a later activation skips this block even if the rest of this call throws.
        m_firstActivation = false;
        m_menus->chooseLevel(m_settings.menuLevel);
        ResetView();
        m_activationStep = 7;
        m_activationStep = 8;

        const QString project = tw::store::commandLineProject(m_arguments);
        m_activationStep = 9;
        if (!project.isEmpty() && QFileInfo(project).isFile()) {
            // A REFI-QDA file (a double-click in a file manager) is imported as "Open" imports it.
            if (project.endsWith(QStringLiteral(".qdpx"), Qt::CaseInsensitive))
                openExchangeFile(project);
            else
                OpenTheFile(project);
        } else {
            // A project named on the command line that is not there is said, then the start-up
            // dialog offers the usual choices.
            if (!project.isEmpty())
                MessageBox::warning(
                    this, tr("File not found!") + QStringLiteral("\n\n") + QDir::toNativeSeparators(project));
            // A start that has just placed the sample project says where it is and offers it.
            const QString sample = std::exchange(m_sampleToOffer, QString());
            // The sample is offered only when no project was named; std::exchange empties
            // m_sampleToOffer, so it is offered at most once.
            if (project.isEmpty() && !sample.isEmpty() && QFileInfo(sample).isFile()
                && MessageBox::question(this,
                       tr("The sample project was put in %1.\n\nOpen it now?")
                           .arg(QDir::toNativeSeparators(QFileInfo(sample).absolutePath())))
                    == QMessageBox::Yes)
                OpenTheFile(sample);
            else if (m_settingDlg && m_settingDlg->DisplayStartup()->isChecked())
                showIntroScreen();
        }
        m_activationStep = 10;

        // Value column: the grid's width minus the name column, leaving room for a scroll bar
        // when the rows do not all fit.
        QTableWidget* grid = m_view->DataGrid();
        // For example, 10 rows of 20 px make 200, which fits a 250 px viewport, so 1 px is
        // subtracted; otherwise 16 px is left for the scroll bar, and the column is never narrower
        // than 20.
        const bool allFit = grid->rowCount() == 0
            || grid->rowCount() * grid->verticalHeader()->defaultSectionSize() <= grid->viewport()->height();
        grid->setColumnWidth(1, std::max(20, grid->width() - grid->columnWidth(0) - (allFit ? 1 : 16)));
        m_activationStep = 11;
    } catch (const std::exception&) {
        const int step
            = m_activationStep == 9 && m_project.progressStep() > 0 ? m_project.progressStep() : m_activationStep;
        MessageBox::warning(this, tw::text::errorIn(QStringLiteral("Main"), QStringLiteral("FormActivate"), step));
        return false;
    }
    return true;
}

void TMain::showIntroScreen()
{
    if (!m_introScreen)
        return;
    m_introScreen->setRecentProjects(m_recent.items());
    m_introScreen->setDisplayStartup(m_settings.displayStartup);
    m_introScreen->exec();
}

void TMain::Programsettings1Click()
{
    if (!m_settingDlg)
        return;
    m_settingDlg->load(m_settings);
    // A cancelled dialog leaves the settings and the file unchanged.
    if (m_settingDlg->exec() != QDialog::Accepted)
        return;
    m_settingDlg->store(m_settings);
    // An empty project folder keeps the previous default.
    m_defaultProjectFolder = m_settings.projectFolder.isEmpty() ? m_defaultProjectFolder : m_settings.projectFolder;
    QDir().mkpath(m_folders.user);
    tw::ini::IniFile ini(m_folders.programSettingsFile());
    m_settings.writeSetup(ini);
    if (const tw::Status saved = ini.save(); !saved)
        MessageBox::warning(this, saved.message());
    m_view->codeList()->update();
}

void TMain::About1Click()
{
    if (!m_intro)
        return;
    // The about mode is switched off again after the dialog closes, so its other use sees the
    // normal mode.
    m_intro->setAboutMode(true);
    m_intro->exec();
    m_intro->setAboutMode(false);
}

void TMain::Quit1Click()
{
    // Quitting stops if the user declines to cancel the running jobs.
    if (!m_jobs->askToCancel(this))
        return;
    CloseThefile();
    close();
}

void TMain::FormClose()
{
    // The project is closed first, then the program settings are written, then the thesaurus is
    // saved and cleared.
    CloseThefile();
    writeProgramSettings();
    (void)m_thesaurus.SaveThesaurus(m_folders.user); // failures are ignored
    m_thesaurus.clear();
}

void TMain::FormDestroy()
{
    tw::store::deleteStaleLanguageFiles(m_folders);
}

void TMain::ClearWordIndex()
{
    tw::store::ClearWordIndex(m_project);
}
