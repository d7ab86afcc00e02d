#include "widgets/TableSaveDialog.h"

#include "widgets/MessageBox.h"
#include "widgets/Prompts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMutex>
#include <QStandardPaths>

namespace tw::analysis {

namespace {

// tr() for the texts of this file, in the context their translations are kept under.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TableSaveDialog)
};

// Window-thread state of the save dialog.
QString& outputFolder()
{
    static QString folder;
    return folder;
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

QString SaveTableToDisk(QWidget* parent, bool enabled, const QString& title, const GridModel& grid)
{
    if (!enabled)
        return QString();
    const std::optional<tw::ui::SaveChoice> choice
        = tw::ui::prompts().saveFile(parent, title, tableOutputFolder(), tableSaveFilters());
    if (!choice || choice->fileName.isEmpty())
        return QString();
    const QString typed = choice->fileName;
    const TableFormat filter = TableFormat(choice->filter + 1);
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
