#pragma once

#include <QString>
#include <functional>

class QApplication;
class TFormDefault;

// Runs the program on a program folder (ending with a path separator) until its window closes:
// the database opens on a thread of its own while the look is set up and the main window is
// built, then the window shows. beforeShow, when given, sees the window just before it shows.
int runProgram(QApplication& application, const QString& programFolder,
               const std::function<void(TFormDefault&)>& beforeShow = {});
