#include "TwvCli.h"
#include "platform/zip/PrivateFolder.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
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
