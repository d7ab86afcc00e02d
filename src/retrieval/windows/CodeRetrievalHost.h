#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace tw::store {
class Project;
}
namespace tw::coding {
class Codebook;
}
namespace tw::ui {
class JobRunner;
}

namespace tw::retrieval {

// What the coding retrieval windows need from the main window.
struct CodeRetrievalHost {
    tw::store::Project* project = nullptr;
    tw::coding::Codebook* codebook = nullptr;
    std::function<QString()> coder; // the current coder name (it may change while the window lives)
    QString programSettingsFile; // window positions
    int precision = 1; // "Precision" of the program settings
    // Runs the search off the window's thread (the session's job runner); without one the
    // search runs at once on the calling thread.
    tw::ui::JobRunner* jobs = nullptr;
    // Visible cases in case-list order (the case filter applied).
    std::function<std::vector<int>()> visibleCases;
    // Case descriptor (GetDesc).
    std::function<QString(int caseNumber)> describe;
    // The document variable the main window shows.
    std::function<QString()> currentDocumentVariable;
    // Moves the main window to the case, shows the variable and selects the coding.
    std::function<void(int caseNumber, const QString& variable, const QString& marker)> showSegment;
    // The stored document of a case changed: reload it and redraw the margin.
    std::function<void(int caseNumber, const QString& variable)> documentChanged;
};

} // namespace tw::retrieval
