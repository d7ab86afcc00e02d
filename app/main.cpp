#include "ui/TMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Northfold Labs"));
    QApplication::setApplicationName(QStringLiteral("Tallyweave Reader"));
    TMain main;
    main.show();
    return app.exec();
}
