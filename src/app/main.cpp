#include "app/AppTitle.h"
#include "app/Clock.h"
#include "app/Look.h"
#include "app/MessageBoxDialogs.h"
#include "app/TFormDefault.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(AppTitle);
    application.setApplicationDisplayName(AppTitle);
    application.setApplicationVersion(QStringLiteral("1.1.0.0"));
    applyLook(application);

    SystemClock clock;
    MessageBoxDialogs dialogs;
    const QString programFolder =
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator();
    TFormDefault window(programFolder, clock, dialogs);
    window.show();
    return application.exec();
}
