// A reference for a start: a window of the main window's size with one line of text, quitting
// after its first paint. Unlike the empty window it loads the font configuration and draws
// glyphs, which any window with text pays for.
#include "QuitAfterFirstPaint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Ročník 2026 - zobrazených záznamů: 100000"));
    window.resize(842, 484); // the size of the main window
    QuitAfterFirstPaint quit(window);
    window.show();
    return application.exec();
}
