#pragma once

#include "core/Settings.h"
#include "ledger/LedgerFile.h"
#include "sqlite/Database.h"

#include <QString>

// The files of a program folder that the main window works on: data.ini and data.mdb.
struct ProgramFiles {
    // The program folder ends with a path separator.
    explicit ProgramFiles(const QString& programFolder,
                          Database::Access access = Database::Access::ReadWrite);

    // Opens an existing database on a thread of its own, while the caller goes on setting up the
    // application and building the window.
    void openAhead();

    Settings settings;
    LedgerFile database;
};
