#include "app/ProgramRun.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    return runProgram(application,
                      QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) +
                          QDir::separator());
}
