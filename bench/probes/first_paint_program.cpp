// The program started as main() starts it, on the program folder given as the argument, quitting
// after the main window's first paint, with "--rows" after the records' first screen painted, or
// with "--counted" once they are counted too.
#include "QuitAfterFirstPaint.h"
#include "QuitAfterRowsShown.h"
#include "app/DataFolder.h"
#include "app/Language.h"
#include "app/MainWindow.h"
#include "app/ProgramRun.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Language::installDesktopLanguage(application);
    const bool untilRows = argc == 3 && qstrcmp(argv[2], "--rows") == 0;
    const bool untilCounted = argc == 3 && qstrcmp(argv[2], "--counted") == 0;
    if (argc != 2 && !untilRows && !untilCounted)
        return 2;
    // Chosen as --data chooses it, so that a folder given without its last separator is the folder.
    const DataFolder folder =
        DataFolder::choose(QString::fromLocal8Bit(argv[1]), QString(), QString());
    return runProgram(application, folder, [untilRows, untilCounted](MainWindow& window) {
        using Until = QuitAfterRowsShown::Until;
        if (untilRows || untilCounted)
            new QuitAfterRowsShown(window, untilRows ? Until::RowsPainted : Until::Counted);
        else
            new QuitAfterFirstPaint(window);
    });
}
