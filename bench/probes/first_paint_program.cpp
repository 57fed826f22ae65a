// The program started as main() starts it, on the program folder given as the argument, quitting
// after the main window's first paint, or with "--rows" after the records' first screen painted
// and counted.
#include "QuitAfterFirstPaint.h"
#include "QuitAfterRowsShown.h"
#include "app/DataFolder.h"
#include "app/MainWindow.h"
#include "app/ProgramRun.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const bool untilRows = argc == 3 && qstrcmp(argv[2], "--rows") == 0;
    if (argc != 2 && !untilRows)
        return 2;
    // Chosen as --data chooses it, so that a folder given without its last separator is the folder.
    const DataFolder folder =
        DataFolder::choose(QString::fromLocal8Bit(argv[1]), QString(), QString());
    return runProgram(application, folder, [untilRows](MainWindow& window) {
        if (untilRows)
            new QuitAfterRowsShown(window);
        else
            new QuitAfterFirstPaint(window);
    });
}
