#pragma once

#include "coding/CodeDisplay.h"
#include "coding/CodingOps.h"
#include "coding/Margin.h"
#include "coding/windows/MemoWidgets.h"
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

// The read-only document (TheMemo) with the coding margin beside it (CodePanel / Splitter2),
// the ruler above it and the line-number gutter on its left (both hidden at start).
// Coding and uncoding go through the CodingOps engine and store into the case record.
//
// Coded text is coloured by the code view mode (CodeDisplay.h): the runs are computed from the
// document, the visible marker list and the codebook, and the editor paints those in view as
// extra selections, so a mode switch or a scroll changes colours without laying out again.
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
    bool codePanelChecked() const { return m_codePanelVisible; }
    // The margin's width as a share of the panel (document and margin), kept when the panel
    // is resized; 0: the width that fits the labels, up to a third of the panel. Dragging the
    // splitter sets the share.
    void setMarginShare(double share);
    double marginShare() const { return m_marginShare; }

    // --- code display modes ----------------------------------------------------------
    // Stores the mode (0 to 5) and colours the coded text for it.
    void setCodeViewMode(int mode);
    int codeViewMode() const { return m_codeViewMode; }
    void setHighlightColours(const HighlightColours& colours);
    const HighlightColours& highlightColours() const { return m_highlight; }
    // Colours the coded text again (hidden codes, virtual groups or colours changed).
    void repaintCodeColours();
    // Every coloured run of the shown document in the current mode.
    const QList<ColourRun>& colourRuns() const { return m_colourRuns; }
    // The colours the editor gives the character at a model position (not set: its own).
    AttrColor shownColoursAt(qsizetype position) const;

    // --- view options ------------------------------------------------------------------
    // Page mode: the text wrapped at the width of a printed page, with page margins; draft
    // mode: wrapped at the window's width.
    void setPageMode(bool on);
    bool pageMode() const { return m_pageMode; }
    void setRulerVisible(bool on);
    bool rulerVisible() const { return m_rulerVisible; }
    void setLineNumbersVisible(bool on);
    bool lineNumbersVisible() const { return m_lineNumbersVisible; }
    void setReadOnly(bool on);
    bool isReadOnly() const;
    TRuler* ruler() const { return m_ruler; }
    TGutter* gutter() const { return m_gutter; }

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
    // Whether the shown document may take a coding at all (the edit rule, whoever codes).
    bool acceptsCodings() const;
    // Deletebookmark1Click: removes the selected coding. "" or an error text.
    QString Deletebookmark1Click();

    // RefreshMarks: redraws the margin, rebuilding the entries from the document when asked.
    void RefreshMarks(bool rebuild);

    // The second status panel's text for the cursor: " Par " + n + ", Col " + c + "  ".
    QString positionStatus() const;

signals:
    // Ctrl+Alt+G in the editor.
    void removePicturesRequested();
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
    void onKeyReleased(int key);
    void onLinkActivated(const QString& target);
    void updateCodeColours();
    // Gives the editor the runs that lie in view (and a little around it).
    void applyVisibleColours();
    void applyLayoutMode();
    bool applyMarginWidth();

    QSplitter* m_splitter = nullptr;
    TMemoEdit* m_editor = nullptr;
    TRuler* m_ruler = nullptr;
    TGutter* m_gutter = nullptr;
    QWidget* m_codePanel = nullptr;
    QWidget* m_marginHeader = nullptr;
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
    double m_marginShare = 0;
    bool m_inSelectionChange = false;
    int m_codeViewMode = CodeViewNormal;
    HighlightColours m_highlight;
    QList<ColourRun> m_colourRuns;
    qsizetype m_appliedFirst = -1; // the runs handed to the editor: [first, last)
    qsizetype m_appliedLast = -1;
    bool m_pageMode = false;
    bool m_rulerVisible = false;
    bool m_lineNumbersVisible = false;
};

} // namespace tw::coding
