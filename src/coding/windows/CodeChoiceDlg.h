#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <optional>

class QListWidget;

namespace tw::coding {

// A plain list of the codebook's codes to choose one from: the image viewer's "Code selection
// as ..." and "Recode to...". Tests answer it in advance:
//
//   CodeChoiceDlg::setNextAnswer("Shop");       // the next choose() returns "Shop" unshown
//   CodeChoiceDlg::setNextAnswer(std::nullopt); // ... or is cancelled
class CodeChoiceDlg : public QDialog {
    Q_OBJECT
public:
    CodeChoiceDlg(const QString& caption, const QStringList& codes, const QString& current, QWidget* parent = nullptr);

    QString chosen() const;
    QListWidget* list() const { return m_list; }

    // Shows the list modally; the chosen code, or nothing when cancelled.
    static std::optional<QString> choose(
        QWidget* parent, const QString& caption, const QStringList& codes, const QString& current);
    static void setNextAnswer(std::optional<QString> answer);
    // For every code question (this list and the code picker): records the caption and, when
    // an answer was given in advance, takes it (true).
    static bool answeredInAdvance(const QString& caption, std::optional<QString>* answer);
    // The captions of the lists asked for so far (answered in advance or not).
    static QStringList asked();
    static void clearAsked();

private:
    QListWidget* m_list = nullptr;
};

} // namespace tw::coding
