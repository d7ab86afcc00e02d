#pragma once

#include "coding/DocumentFind.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The find dialog of "Find...": the text, whole word, match case and the direction, with
// "Find Next" and "Cancel". It stays open between searches; each "Find Next" asks the owner
// to search (findNextRequested).
class TFindDialog : public QDialog {
    Q_OBJECT
public:
    explicit TFindDialog(QWidget* parent = nullptr);

    QString findText() const;
    void setFindText(const QString& text);
    tw::coding::FindOptions options() const;
    void setOptions(const tw::coding::FindOptions& options);

    QLineEdit* findEdit() const { return m_text; }
    QPushButton* findNextButton() const { return m_findNext; }

signals:
    void findNextRequested();

private:
    QLineEdit* m_text = nullptr;
    QCheckBox* m_wholeWord = nullptr;
    QCheckBox* m_matchCase = nullptr;
    QRadioButton* m_up = nullptr;
    QRadioButton* m_down = nullptr;
    QPushButton* m_findNext = nullptr;
};
