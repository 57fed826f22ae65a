// The reference for a start: an empty Qt Widgets window, quitting after its first paint.
#include "QuitAfterFirstPaint.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(842, 484); // the size of the main window
    QuitAfterFirstPaint quit(window);
    window.show();
    return application.exec();
}
