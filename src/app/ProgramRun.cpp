#include "app/ProgramRun.h"

#include "app/TFormDefault.h"
#include "core/Clock.h"
#include "core/Guard.h"
#include "widgets/Look.h"
#include "widgets/MessageBoxDialogs.h"

#include <QApplication>
#include <cstdlib>

int runProgram(QApplication& application, const QString& programFolder,
               const std::function<void(TFormDefault&)>& beforeShow)
{
    SystemClock clock;
    ProgramFiles files(programFolder);
    files.openAhead(clock);
    setUpApplication(application);

    MessageBoxDialogs dialogs;
    // The start has a guard of its own: nothing it raises ends the program without a word.
    int exitCode = EXIT_FAILURE;
    guard(dialogs, [&] {
        TFormDefault window(files, clock, dialogs);
        if (beforeShow)
            beforeShow(window);
        window.show();
        exitCode = application.exec();
    });
    return exitCode;
}
