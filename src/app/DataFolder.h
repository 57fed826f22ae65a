#pragma once

#include <QString>
#include <optional>

// The folder that holds the ledger, data.ini and data.mdb, and why it was chosen.
struct DataFolder {
    enum class Source {
        // --data DIR on the command line.
        CommandLine,
        // The program's own folder, which already holds a ledger: a portable copy.
        BesideTheProgram,
        // The user's data folder, e.g. ~/.local/share/Stadovar.
        UserData,
    };

    // Ends with a path separator.
    QString path;
    Source source;

    // The user's data folder of the program, after XDG_DATA_HOME and HOME.
    static QString userDataFolder();

    // The folder a start uses: the one given on the command line; else the program's folder when
    // it holds a data.ini or a data.mdb; else the user's data folder.
    static DataFolder choose(const std::optional<QString>& commandLine,
                             const QString& programFolder, const QString& userData);

    // Makes the folder when it is missing and checks that a file can be written in it, and that a
    // database in it is not an empty file (what a full disk or a failed copy leaves, which would
    // open as an empty ledger); throws AppError, in Czech and naming the folder or the file, when
    // it cannot or is. Nothing is written elsewhere.
    void prepare() const;
};
