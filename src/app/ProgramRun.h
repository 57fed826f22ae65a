#pragma once

#include <functional>

class QApplication;
class MainWindow;
struct DataFolder;

// Runs the program on the ledger of a data folder until its window closes: the folder is made
// when missing (a folder that cannot be made or written is reported, in a message box and on
// standard error, and the program ends), the database opens on a thread of its own while the look
// is set up and the main window is built, then the window shows. beforeShow, when given, sees the
// window just before it shows.
int runProgram(QApplication& application, const DataFolder& folder,
               const std::function<void(MainWindow&)>& beforeShow = {});
