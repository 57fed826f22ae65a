// The program started as main() starts it, on the program folder given as the argument, quitting
// after the main window's first paint.
#include "QuitAfterFirstPaint.h"
#include "app/DataFolder.h"
#include "app/MainWindow.h"
#include "app/ProgramRun.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2)
        return 2;
    // Chosen as --data chooses it, so that a folder given without its last separator is the folder.
    const DataFolder folder =
        DataFolder::choose(QString::fromLocal8Bit(argv[1]), QString(), QString());
    return runProgram(application, folder,
                      [](MainWindow& window) { new QuitAfterFirstPaint(window); });
}
