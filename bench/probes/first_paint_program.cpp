// The program started as main() starts it, on the program folder given as the argument, quitting
// after the main window's first paint.
#include "QuitAfterFirstPaint.h"
#include "app/TFormDefault.h"
#include "core/Clock.h"
#include "widgets/Look.h"
#include "widgets/MessageBoxDialogs.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2)
        return 2;
    SystemClock clock;
    ProgramFiles files(QString::fromLocal8Bit(argv[1]));
    files.openAhead(clock);
    setUpApplication(application);
    MessageBoxDialogs dialogs;
    TFormDefault window(files, clock, dialogs);
    QuitAfterFirstPaint quit(window);
    window.show();
    return application.exec();
}
