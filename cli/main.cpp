/*
 * Starts twv without a window system: a core application object, then the shared command-line run.
 */
#include "TwvCli.h"
#include "platform/text/MemoryPolicy.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    tw::keepFreedMemory();
    QCoreApplication app(argc, argv);
    return twcli::runTwvMain(app);
}
