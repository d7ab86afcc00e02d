/*
 * Asks for a file name and a format for saving a grid, then writes the grid through the
 * format-aware SaveTableToDisk overload and shows any failure in a warning box. The output folder
 * and a queued answer are plain statics shared by every call on the window thread.
 * setNextTableSaveAnswer queues one answer, which the next SaveTableToDisk uses instead of showing
 * the file dialog. The folder set by setTableOutputFolder is where the dialog opens.
 */
#include "analysis/windows/TableSaveDialog.h"

#include "widgets/MessageBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMutex>
#include <QStandardPaths>

#include <optional>

namespace tw::analysis {

namespace {

// tr() for the texts of this file, in the context their translations are kept under.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TableSaveDialog)
};

// Window-thread state of the save dialog.
QString& outputFolder()
{
    // Empty until setTableOutputFolder is called; tableOutputFolder then falls back to the user's
    // documents folder.
    static QString folder;
    return folder;
}

std::optional<std::pair<QString, TableFormat>>& nextAnswer()
{
    // Holds at most one answer. SaveTableToDisk resets it on use, so each queued answer replaces
    // the file dialog exactly once.
    static std::optional<std::pair<QString, TableFormat>> answer;
    return answer;
}

} // namespace

QStringList tableSaveFilters()
{
    // One pattern per item, in lower case (the file dialog matches names without regard to case).
    return { Texts::tr("Text file (*.txt)"), Texts::tr("Tab-delimited text (*.tab)"),
        Texts::tr("Comma-separated values (*.csv)"), Texts::tr("Excel workbook (*.xlsx)"),
        Texts::tr("Word document (*.doc)"), Texts::tr("HTML file (*.htm)"), Texts::tr("XML file (*.xml)"),
        Texts::tr("SPSS data file (*.sav)") };
}

void setTableOutputFolder(const QString& folder)
{
    outputFolder() = folder;
}

QString tableOutputFolder()
{
    return outputFolder().isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                    : outputFolder();
}

void setNextTableSaveAnswer(const QString& typedName, TableFormat selectedFilter)
{
    nextAnswer() = std::make_pair(typedName, selectedFilter);
}

QString SaveTableToDisk(QWidget* parent, bool enabled, const QString& title, const GridModel& grid)
{
    if (!enabled)
        return QString();
    QString typed;
    TableFormat filter = TableFormat::Text;
    if (nextAnswer()) {
        typed = nextAnswer()->first;
        filter = nextAnswer()->second;
        nextAnswer().reset();
    } else {
        QFileDialog dialog(parent, title, tableOutputFolder());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters(tableSaveFilters());
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        typed = dialog.selectedFiles().constFirst();
        // The format is the chosen filter's position plus one. Choosing "Comma-separated values
        // (*.csv)", at index 2, gives TableFormat(3). A filter text not found in the list (index
        // -1) is clamped to 0 and gives TableFormat(1).
        filter = TableFormat(std::max<qsizetype>(0, tableSaveFilters().indexOf(dialog.selectedNameFilter())) + 1);
    }
    if (typed.isEmpty())
        return QString();
    // The wait cursor is restored before any warning is shown, so the message box appears with the
    // normal cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const tw::Result<QString> written = tw::analysis::SaveTableToDisk(grid, typed, filter, title);
    QApplication::restoreOverrideCursor();
    if (!written) {
        tw::ui::MessageBox::warning(parent, written.message());
        return QString();
    }
    return *written;
}

} // namespace tw::analysis
