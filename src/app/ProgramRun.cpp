#include "app/ProgramRun.h"

#include "app/TFormDefault.h"
#include "core/Clock.h"
#include "widgets/Look.h"
#include "widgets/MessageBoxDialogs.h"

#include <QApplication>

int runProgram(QApplication& application, const QString& programFolder,
               const std::function<void(TFormDefault&)>& beforeShow)
{
    SystemClock clock;
    ProgramFiles files(programFolder);
    files.openAhead(clock);
    setUpApplication(application);

    MessageBoxDialogs dialogs;
    TFormDefault window(files, clock, dialogs);
    if (beforeShow)
        beforeShow(window);
    window.show();
    return application.exec();
}
