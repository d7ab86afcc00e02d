// The main window's side of "Coding Agreement...": the menu item, its state and the window.
#include "ui/TMain.h"

#include "analysis/CoderAgreement.h"
#include "analysis/windows/TAgreementDlg.h"
#include "coding/windows/DocumentView.h"
#include "store/windows/CasePane.h"
#include "widgets/JobRunner.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

void TMain::createAgreementItem()
{
    // The reduced menu set would hide it; this edition offers the agreement window.
    m_codingAgreement = m_menus->action(QStringLiteral("CodingAgreement1"));
    // Triggering goes through Agreement1Click, which works out the item's state again before it
    // does anything.
    connect(m_codingAgreement, &QAction::triggered, this, &TMain::Agreement1Click);
    // The state is set as soon as the item is connected, so the menu entry is right from the
    // start.
    setAgreementItemState();
}

void TMain::setAgreementItemState()
{
    if (!m_codingAgreement)
        return;
    const bool open = m_project.isOpen();
    // The open test comes first, so table() is only asked for when a project is open; with no open
    // project or no table, the case count is 0.
    const int cases = open && m_project.table() ? m_project.table()->recordCount() : 0;
    // The item is always visible; only its enabled state follows the rights, the codebook size and
    // the case count.
    m_codingAgreement->setVisible(true);
    m_codingAgreement->setEnabled(
        open && tw::analysis::codingAgreementEnabled(m_project.rights(), m_codebook.count(), cases));
}

void TMain::Agreement1Click()
{
    // The state is worked out again on each click because the project may have changed since the
    // menu was drawn; a disabled item or a running job makes the click do nothing.
    setAgreementItemState();
    if (!m_codingAgreement->isEnabled() || m_jobs->busy())
        return;
    // The window is built once and then reused; its case source and describer read m_caseList each
    // time they are called, so they see the cases as they are then.
    if (!m_agreementDlg) {
        m_agreementDlg = new TAgreementDlg(m_session, this);
        m_agreementDlg->setCaseSource([this] { return m_caseList.visibleCases(); });
        m_agreementDlg->setCaseDescriber([this](int caseNumber) { return m_caseList.GetDesc(caseNumber).trimmed(); });
        connect(m_agreementDlg, &TAgreementDlg::segmentChosen, this,
            qOverload<int, const QString&, int, int>(&TMain::showSegment));
    }
    // Calling raise and activateWindow after show brings a window that is already open to the
    // front.
    m_agreementDlg->show();
    m_agreementDlg->raise();
    m_agreementDlg->activateWindow();
}

void TMain::showSegment(int caseNumber, const QString& variable, int start, int end)
{
    // A closed project or a case number the table rejects is ignored.
    if (!m_project.isOpen() || !m_project.table()->isValidRecord(caseNumber))
        return;
    casePane()->MoveToRecord(caseNumber);
    showCase(caseNumber);
    // The document list is refilled only when another variable is wanted, and the selection is set
    // last, on the document that is then shown.
    if (TextList()->currentText() != variable)
        FillDocumentList(variable);
    documentView()->setSelection(start, end);
}

void TMain::closeAgreementDialog()
{
    // The window's results belong to the project that is closing.
    delete m_agreementDlg;
    // Resetting the pointer to null makes the next Agreement1Click build a fresh window.
    m_agreementDlg = nullptr;
}
