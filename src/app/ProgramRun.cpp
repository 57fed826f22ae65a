#include "app/ProgramRun.h"

#include "app/DataFolder.h"
#include "app/TFormDefault.h"
#include "core/AppError.h"
#include "core/Clock.h"
#include "core/Guard.h"
#include "widgets/Look.h"
#include "widgets/MessageBoxDialogs.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int runProgram(QApplication& application, const DataFolder& folder,
               const std::function<void(TFormDefault&)>& beforeShow)
{
    try {
        folder.prepare();
    } catch (const AppError& failure) {
        std::fprintf(stderr, "stadovar: %s\n", failure.message().toLocal8Bit().constData());
        setUpApplication(application);
        MessageBoxDialogs().error(failure.message());
        return EXIT_FAILURE;
    }
    SystemClock clock;
    ProgramFiles files(folder.path);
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
