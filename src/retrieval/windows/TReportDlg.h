#pragma once

#include "platform/rtf/RtfFromText.h"
#include "platform/rtf/RtfWriter.h"

#include <QDialog>
#include <QPageLayout>
#include <QTextDocument>

class QAction;
class QMenu;
class QMenuBar;
class QTextEdit;
class QToolBar;
class QPrinter;

namespace tw::retrieval {

// "Report": a rich-text editor in which reports are composed, edited, saved as RTF, printed
// (a PDF with "Print to file") and searched. Its position is kept in the program settings
// file under the window's name.
class TReportDlg : public QDialog {
    Q_OBJECT
public:
    explicit TReportDlg(const QString& programSettingsFile, QWidget* parent = nullptr);
    ~TReportDlg() override;

    // Builder operations (the coded segments report); the editor shows the result.
    void ClearText();
    void AddTitle(const QString& text);
    void AddText(const QString& text, int leftIndent);
    void AddItalicText(const QString& text, int leftIndent);
    void AppendText(const QString& text, int kind);
    // Shows a report built elsewhere, with its page margins.
    void loadReport(const tw::rtf::ReportBuilder& builder);
    // Every toolbar button's caption becomes a single blank (icons remain).
    void ClearButtons();

    QTextEdit* RtfMemo() const { return m_editor; }
    QPageLayout pageLayout() const { return m_page; }
    void setPageLayout(const QPageLayout& layout) { m_page = layout; }

    // File commands without their dialogs. An error text, or empty on success.
    QString openFile(const QString& path);
    QString saveFile(const QString& path);
    QString printToFile(const QString& pdfPath);
    // The document as RTF (what "Save" writes).
    QByteArray rtf() const;

    // Find and replace: the next match after the cursor (wrapping once), and every match.
    bool findNext(const QString& text, QTextDocument::FindFlags flags = {});
    int replaceAll(const QString& text, const QString& replacement, QTextDocument::FindFlags flags = {});

    QMenuBar* menus() const { return m_menuBar; }
    QList<QToolBar*> toolBars() const { return m_toolBars; }
    QAction* appendToReportAction() const { return m_appendAction; }

    void New1Click();
    void Open1Click();
    void Save1Click();
    void SaveAs1Click();
    void PageSetup1Click();
    void Print1Click();
    void PrintPreview1Click();
    void Find1Click();
    void Replace1Click();

    // Closing always ends with the result OK.
    void reject() override { accept(); }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createMenus();
    void createToolBars();
    void refreshFromBuilder();
    void replaceDocument(QTextDocument* document);
    void showFindDialog(bool replace);
    void applyPage(QPrinter& printer) const;
    tw::rtf::RtfPage rtfPage() const;
    void storePosition();
    void restorePosition();

    QString m_settingsFile;
    QString m_fileName;
    tw::rtf::ReportBuilder m_builder;
    QPageLayout m_page;
    QTextEdit* m_editor = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QList<QToolBar*> m_toolBars;
    QAction* m_appendAction = nullptr;
    QAction* m_printerSetupAction = nullptr;
    bool m_restored = false;
};

} // namespace tw::retrieval
