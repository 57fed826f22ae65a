#include "app/TFormDefault.h"
#include "core/Clock.h"
#include "widgets/Look.h"
#include "widgets/MessageBoxDialogs.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    SystemClock clock;
    ProgramFiles files(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) +
                       QDir::separator());
    // The database opens while the look is set up and the window is built.
    files.openAhead(clock);
    setUpApplication(application);

    MessageBoxDialogs dialogs;
    TFormDefault window(files, clock, dialogs);
    window.show();
    return application.exec();
}
