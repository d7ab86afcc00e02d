// twv-chart: `twv chart`, in a program of its own because it draws with Qt Widgets.
#include "ChartCommand.h"
#include "TwvCli.h"
#include "platform/text/MemoryPolicy.h"

#include <QApplication>

int main(int argc, char** argv)
{
    tw::keepFreedMemory();
    // On the offscreen platform when there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    twcli::setChartCommand(twcli::runChart);
    return twcli::runTwvMain(app);
}
