#include "app/TFormDefault.h"
#include "core/Clock.h"
#include "widgets/Look.h"
#include "widgets/MessageBoxDialogs.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    setUpApplication(application);

    SystemClock clock;
    MessageBoxDialogs dialogs;
    const QString programFolder =
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator();
    TFormDefault window(programFolder, clock, dialogs);
    window.show();
    return application.exec();
}
