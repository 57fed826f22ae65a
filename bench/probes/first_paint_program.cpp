// The program started as main() starts it, on the program folder given as the argument, quitting
// after the main window's first paint.
#include "QuitAfterFirstPaint.h"
#include "app/DataFolder.h"
#include "app/ProgramRun.h"
#include "app/TFormDefault.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2)
        return 2;
    const DataFolder folder{QString::fromLocal8Bit(argv[1]), DataFolder::Source::CommandLine};
    return runProgram(application, folder,
                      [](TFormDefault& window) { new QuitAfterFirstPaint(window); });
}
