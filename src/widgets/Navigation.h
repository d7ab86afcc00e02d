#pragma once

#include <QString>

#include <vector>

namespace tw::ui {

// What a subsystem window asks of the project view: the cases it lists, the coder in use, the
// document it shows, and moving to a case to show a coded segment there. The project view implements it; a window
// takes it with the session when it is made and keeps nothing else of the main window.
//
//   TCommentListDlg dialog(session, view, this);   // view: the project view
//   ...
//   navigation.showCoding(12, "TEXT1", marker);    // case 12, its TEXT1 document, the coding selected
class Navigation {
public:
    virtual ~Navigation() = default;

    // The cases the view lists, in its order (the case filter applied).
    virtual std::vector<int> visibleCases() const = 0;
    // The coder name in use (it may change while a window lives).
    virtual QString coderName() const = 0;
    // The document variable the view shows.
    virtual QString shownDocument() const = 0;
    // Moves to the case, shows the variable's document (or picture) and selects the coding.
    virtual void showCoding(int caseNumber, const QString& variable, const QString& marker) = 0;
    // Moves to the case, shows the variable's document and selects characters start..end.
    virtual void showRange(int caseNumber, const QString& variable, int start, int end) = 0;
};

} // namespace tw::ui
