#include "platform/text/MemoryPolicy.h"
#include "platform/zip/PrivateFolder.h"
#include "store/AppFolders.h"
#include "store/Startup.h"
#include "store/exchange/QdpxImport.h"
#include "store/windows/TIntro.h"
#include "ui/TMain.h"
#include "widgets/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStandardPaths>
#include <QTimer>

int main(int argc, char** argv)
{
    tw::keepFreedMemory();
    QApplication app(argc, argv);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::setOrganizationName(QStringLiteral("Northfold Labs"));
    QApplication::setApplicationName(QStringLiteral("Tallyweave"));
    // No display name: the toolkit would append it to every caption ("... — Tallyweave"), and
    // the captions already name the program.
    // The desktop entry and icon the window belongs to (window lists, docks, Wayland app id).
    QApplication::setDesktopFileName(QStringLiteral("org.tallyweave.Reader"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.tallyweave.Reader.svg")));
    // An interrupted run removes the archive copies it extracted.
    tw::zip::installSignalCleanup();

    // Folders before any window: user and common folders, the first-run settings copy.
    const tw::store::AppFolders folders = tw::store::AppFolders::standard();
    // Archive copies and imports of earlier runs that were killed outright.
    tw::zip::sweepStaleFolders(folders.temporary, { QStringLiteral("archive-") });
    tw::zip::sweepStaleFolders(QDir::tempPath(), { QLatin1String(tw::exchange::kUnpackPrefix) });
    const tw::store::FolderSetup setup
        = tw::store::prepareFolders(folders, QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));

    // The main window, then its dialogs (FormCreate), the splash while the rest is set up.
    TMain main;
    main.FormCreate(QCoreApplication::arguments(), setup.firstRun);
    TIntro* splash = main.Intro();
    if (splash)
        splash->show();
    QApplication::restoreOverrideCursor();

    main.show();
    // The first activation runs once the window is on screen; the splash goes with it.
    QTimer::singleShot(0, &main, [&main, splash] {
        if (splash)
            splash->hide();
        main.FormActivate();
    });
    const int rc = app.exec();
    main.FormDestroy();
    return rc;
}
