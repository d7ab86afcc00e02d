#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <optional>

class QListWidget;

namespace tw::coding {

// A plain list of the codebook's codes to choose one from: the image viewer's "Code selection
// as ..." and "Recode to...". It is asked through the installed prompts, so tests answer it
// in advance:
//
//   prompts.chooseNextCode("Shop");       // the next choose() returns "Shop" unshown
//   prompts.chooseNextCode(std::nullopt); // ... or is cancelled
class CodeChoiceDlg : public QDialog {
    Q_OBJECT
public:
    CodeChoiceDlg(const QString& caption, const QStringList& codes, const QString& current, QWidget* parent = nullptr);

    QString chosen() const;
    QListWidget* list() const { return m_list; }

    // Shows the list modally; the chosen code, or nothing when cancelled.
    static std::optional<QString> choose(
        QWidget* parent, const QString& caption, const QStringList& codes, const QString& current);

private:
    QListWidget* m_list = nullptr;
};

} // namespace tw::coding
