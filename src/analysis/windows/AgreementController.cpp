/*
 * Keeps the "Coding Agreement..." menu action in step with the open project and opens the
 * agreement window on demand. The constructor links the action to open(), deletes the window when
 * the session announces it is about to close, and sets the action's first state. open() re-checks
 * that state, creates the dialog only the first time and gives it the session's case list. It also
 * forwards segment picks from the dialog to the navigation.
 */
#include "analysis/windows/AgreementController.h"

#include "analysis/CoderAgreement.h"
#include "analysis/windows/TAgreementDlg.h"
#include "store/ProjectSession.h"
#include "widgets/JobRunner.h"
#include "widgets/Navigation.h"

#include <QAction>

namespace tw::analysis {

AgreementController::AgreementController(
    tw::store::ProjectSession& session, tw::ui::Navigation& navigation, QAction* item, QWidget* window)
    : QObject(window)
    , m_session(session)
    , m_navigation(navigation)
    , m_item(item)
    , m_window(window)
{
    connect(m_item, &QAction::triggered, this, &AgreementController::open);
    // The window's results belong to the project that is closing.
    connect(&m_session, &tw::store::ProjectSession::aboutToClose, this, [this] { delete m_dialog; });
    // Sets the action's state once at construction; after that it changes only when updateItems
    // runs again, for example when the Analyze1 menu opens.
    updateItems();
}

AgreementController::~AgreementController() = default;

TAgreementDlg* AgreementController::dialog() const
{
    return m_dialog;
}

void AgreementController::updateItems()
{
    const tw::store::Project& project = m_session.project();
    const bool open = project.isOpen();
    // No open project or no table gives 0 cases, and the short-circuit keeps table() from being
    // dereferenced when it is null.
    const int cases = open && project.table() ? project.table()->recordCount() : 0;
    // The reduced menu set would hide it; this edition offers the agreement window.
    m_item->setVisible(true);
    m_item->setEnabled(
        open && tw::analysis::codingAgreementEnabled(project.rights(), m_session.codebook().count(), cases));
}

void AgreementController::menuOpening(const QString& menu)
{
    if (menu == QLatin1String("Analyze1"))
        updateItems();
}

void AgreementController::open()
{
    updateItems();
    // The state is recomputed just before this check, so a stale enabled flag cannot open the
    // window. A busy job runner also blocks opening.
    if (!m_item->isEnabled() || tw::ui::JobRunner::of(m_session).busy())
        return;
    // m_dialog is a QPointer, so after the deletion on aboutToClose it reads null, and the next
    // call here builds a fresh dialog.
    if (!m_dialog) {
        m_dialog = new TAgreementDlg(m_session, m_window);
        tw::store::CaseList* caseList = &m_session.caseList();
        // The lambdas capture the case list's address rather than the controller, so the dialog
        // asks the list for its visible cases each time it needs them.
        m_dialog->setCaseSource([caseList] { return caseList->visibleCases(); });
        m_dialog->setCaseDescriber([caseList](int caseNumber) { return caseList->GetDesc(caseNumber).trimmed(); });
        connect(m_dialog, &TAgreementDlg::segmentChosen, this,
            [this](int caseNumber, const QString& variable, int start, int end) {
                // A segment chosen in the dialog is passed unchanged to the navigation, which
                // shows that range of the case's variable.
                m_navigation.showRange(caseNumber, variable, start, end);
            });
    }
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

} // namespace tw::analysis
