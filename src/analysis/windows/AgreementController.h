#pragma once

#include "widgets/WindowController.h"

#include <QObject>
#include <QPointer>

class QAction;
class QWidget;
class TAgreementDlg;

namespace tw::store {
class ProjectSession;
}
namespace tw::ui {
class Navigation;
}

namespace tw::analysis {

// The coding agreement's part of the main window: its menu item ("Coding Agreement..."), the
// item's state, the agreement window (made once, dropped when the project closes) and the
// segments it shows through the navigation.
//
//   addController(new AgreementController(session, *view, menus->action("CodingAgreement1"), this));
class AgreementController : public QObject, public tw::ui::WindowController {
    Q_OBJECT
public:
    AgreementController(
        tw::store::ProjectSession& session, tw::ui::Navigation& navigation, QAction* item, QWidget* window);
    ~AgreementController() override;

    QAction* action() const { return m_item; }
    // The agreement window; null before the first opening and after the project closed.
    TAgreementDlg* dialog() const;
    // Shown always; enabled for an open project with its rights, a codebook and cases.
    void updateItems() override;
    // The item's state is read again when the "Analyze" menu opens.
    void menuOpening(const QString& menu) override;
    // "Coding Agreement...": opens the agreement window (kept while the project is open).
    void open();

private:
    tw::store::ProjectSession& m_session;
    tw::ui::Navigation& m_navigation;
    QAction* m_item = nullptr;
    QWidget* m_window = nullptr;
    QPointer<TAgreementDlg> m_dialog;
};

} // namespace tw::analysis
