#pragma once

#include <QString>

namespace tw::ui {

// A subsystem's part of the main window: it makes its menu items' commands open its windows,
// wires those windows to the session and the project view, and keeps its items' states. The
// main window registers each controller once and tells it when the states are to be read again.
//
//   addController(new AgreementController(m_session, *m_view, menus->action("CodingAgreement1"), this));
class WindowController {
public:
    virtual ~WindowController() = default;

    // A project was shown or the view reset: the items' states for the project as it is now.
    virtual void updateItems() = 0;
    // A menu of the menu bar is about to show (its object name, "Analyze1" ...).
    virtual void menuOpening(const QString& menu) { (void)menu; }
};

} // namespace tw::ui
