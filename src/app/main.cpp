#include "app/TFormDefault.h"
#include "core/AppTitle.h"
#include "core/Clock.h"
#include "core/Version.h"
#include "widgets/Look.h"
#include "widgets/MessageBoxDialogs.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(AppTitle);
    application.setApplicationDisplayName(AppTitle);
    application.setApplicationVersion(QString::fromUtf8(Version::Full));
    applyLook(application);

    SystemClock clock;
    MessageBoxDialogs dialogs;
    const QString programFolder =
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator();
    TFormDefault window(programFolder, clock, dialogs);
    window.show();
    return application.exec();
}
