#pragma once

#include <QList>
#include <QRect>

class QWidget;

namespace tw::ini {
class IniFile;
}

namespace tw::ui {

// Remembered dialog state in the program settings file, one section per dialog named after its
// object name: "Top", "Left", "Width", "Height", and one key per child widget whose "tag"
// property is 1, named after the child's object name.
//
//   check box / radio button  "1" or "0"     combo box   selected index
//   spin box                  its value      line edit   its text
//   double spin box           its value (a stored text that is not a number gives 0.01)
void SaveDialogSettings(QWidget* form, tw::ini::IniFile& ini);
void RestoreDialogSettings(QWidget* form, const tw::ini::IniFile& ini);

// Keeps a window on screen: moves it onto the work area that shows most of it when less than
// its whole area is visible, and never leaves a negative top or left.
QRect FitFormToMonitors(const QRect& form, const QList<QRect>& workAreas);
void FitFormToMonitors(QWidget* form);

} // namespace tw::ui
