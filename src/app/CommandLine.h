#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the command line asks for: the options --data DIR, --help and --version, read before
// anything of the window is set up, so that --help and --version need no display.
struct CommandLine {
    enum class Action { Run, Help, Version, ImportJet, ExportYear, ImportTable, Fail };

    Action action = Action::Run;
    std::optional<QString> dataFolder;
    // --import-jet FILE, and --force to replace a ledger that holds records.
    QString jetFile;
    bool force = false;
    // --import-table FILE, with --kind KIND and --side N|P for every row.
    QString tableFile;
    QString tableKind;
    QString tableSide;
    // --export-year YEAR FILE.
    QString exportYear;
    QString exportFile;
    // What --help or --version prints on standard output, or a failure on standard error.
    QString text;

    // Reads the arguments, the program's name first; the program's folder tells --version where
    // the ledger is.
    static CommandLine parse(const QStringList& arguments, const QString& programFolder);
};
