#include "ChartCommand.h"
#include "TwvCli.h"
#include "platform/text/MemoryPolicy.h"
#include "platform/zip/PrivateFolder.h"

#include <QApplication>
#include <QCoreApplication>

#include <memory>

#include <cstdio>

int main(int argc, char** argv)
{
    tw::keepFreedMemory();
    // `twv chart` draws with Qt Widgets: it gets a GUI application, on the offscreen platform
    // when there is no display.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    std::unique_ptr<QCoreApplication> application;
    if (twcli::needsGuiApplication(args)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
            && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication& app = *application;
    QCoreApplication::setOrganizationName(QStringLiteral("Northfold Labs"));
    QCoreApplication::setApplicationName(QStringLiteral("Tallyweave Reader"));
    // An interrupted run removes the archive copies it extracted.
    tw::zip::installSignalCleanup();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int rc = twcli::runTwv(app.arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return rc;
}
