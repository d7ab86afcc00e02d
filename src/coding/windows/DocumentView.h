#pragma once

#include "coding/CodingOps.h"
#include "coding/Margin.h"
#include "platform/rtf/RtfDisplay.h"
#include "platform/rtf/RtfDocument.h"

#include <QByteArray>
#include <QWidget>

#include <memory>

class QTextEdit;
class QSplitter;

namespace tw::coding {

class Codebook;
class CodingMargin;

// States of the coding bar's buttons for a selection and a drop-down text.
struct CodingBarStates {
    bool applyEnabled = false; // "Apply code": trimmed selection and drop-down text not empty
    bool quoteEnabled = false; // quote button: trimmed selection not empty
    bool plusEnabled = false; // plus button: same
};
CodingBarStates codingBarStates(const QString& selectedText, const QString& dropDownText);

// The read-only document (TheMemo) with the coding margin beside it (CodePanel / Splitter2).
// Coding and uncoding go through the CodingOps engine and store into the case record.
class DocumentView : public QWidget {
    Q_OBJECT
public:
    explicit DocumentView(QWidget* parent = nullptr);
    ~DocumentView() override;

    // Who is looking and with what codebook (not owned).
    void setCodebook(Codebook* codebook);
    void setAccess(const QString& rights, const QString& coder);
    QString rights() const { return m_rights; }
    QString coder() const { return m_coder; }

    // Shows a document: its RTF, and the cell it is stored in (cell.table may be null for a
    // document that is only shown). Clears the selected coding and redraws with rebuild.
    // Returns an error message when the bytes are not RTF (the view is then empty).
    QString loadDocument(const QByteArray& rtf, const DocumentCell& cell = {});
    void clearDocument();
    const QByteArray& rtf() const { return m_rtf; }
    const tw::rtf::Document& model() const { return m_model; }

    QTextEdit* editor() const { return m_editor; }
    CodingMargin* margin() const { return m_margin; }
    MarginState& marginState() { return m_state; }
    // The margin shows when "View Code Panel" is checked and rights position 5 is "1".
    void setCodePanelVisible(bool on);

    // Selection in model positions.
    qsizetype selectionStart() const;
    qsizetype selectionEnd() const;
    void setSelection(qsizetype start, qsizetype end);
    QString selectedText() const;
    // Selects a coding's text by its marker name; false when absent.
    bool selectCoding(const QString& marker);

    // CodeBtnClick: codes the selection with the drop-down's code. Returns "" or the error
    // text to show ("Error on line #" + step, followed by the reason).
    QString CodeBtnClick(const QString& dropDownText, bool ctrlHeld = false);
    // AddCodeInmemo: the same for a code named by the caller; selects the new coding's text
    // when selectAfterwards.
    QString AddCodeInmemo(const QString& code, bool selectAfterwards);
    // Deletebookmark1Click: removes the selected coding. "" or an error text.
    QString Deletebookmark1Click();

    // RefreshMarks: redraws the margin, rebuilding the entries from the document when asked.
    void RefreshMarks(bool rebuild);

    // The second status panel's text for the cursor: " Par " + n + ", Col " + c + "  ".
    QString positionStatus() const;

signals:
    void statusTextChanged(const QString& text);
    void codingBarStatesChanged();
    void documentStored();
    void errorOccurred(const QString& message);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void onEntryPressed(int index, bool onGrip, Qt::MouseButton button);
    void onSelectionChanged();
    void onScrolled();
    void syncGeometry();
    void showStored(const QByteArray& rtf);
    void reloadKeepingScroll(const QByteArray& rtf);

    QSplitter* m_splitter = nullptr;
    QTextEdit* m_editor = nullptr;
    CodingMargin* m_margin = nullptr;
    Codebook* m_codebook = nullptr;
    QString m_rights = QStringLiteral("11111111111111111111");
    QString m_coder;
    QByteArray m_rtf;
    tw::rtf::Document m_model;
    tw::rtf::DisplayDocument m_display;
    std::unique_ptr<TextDocumentGeometry> m_geometry;
    DocumentCell m_cell;
    MarginState m_state;
    bool m_codePanelVisible = true;
    bool m_inSelectionChange = false;
};

} // namespace tw::coding
