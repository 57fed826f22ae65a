#pragma once

#include <QFile>
#include <QString>

// A file that the user chose to write (an export, a PDF, a picture). Its bytes go to a hidden
// temporary file beside it, which commit() flushes and renames over it: a kill leaves the old
// file or the new one, whole, and what it leaves behind is cleared by the next write into that
// folder. A symbolic link in its place is replaced, never followed; an old file keeps its mode.
// The ledger's own files (its database, its settings, its backups) are never a target.
class OutputFile {
public:
    // Throws an AppError naming the file when it may not or cannot be written.
    explicit OutputFile(const QString& path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // The temporary file, open for writing; or its name, for a library that opens it itself.
    QFile& device() { return m_temporary; }
    QString temporaryPath() const { return m_temporaryPath; }

    // Publishes the file; throws an AppError naming it when it cannot.
    void commit();

    // The data folder whose files no output may replace; set once when a ledger is opened.
    static void protectLedger(const QString& dataFolder);
    // Removes what writes into the folder left behind when their program was killed.
    static void clearLeftovers(const QString& folder);

private:
    QString m_path;
    QString m_temporaryPath;
    QFile m_temporary;
    bool m_committed = false;
};
