#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

// A failure that a handler reports to the user: the guard around every handler shows its message
// in the error box and the application goes on.
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    // The words the user reads.
    virtual QString message() const { return m_message; }

protected:
    // A failure told by its facts, which the program's top words (see FailureWords); the text
    // given here is for a debugger.
    struct Facts {};
    AppError(Facts, const std::string& technical)
        : std::runtime_error(technical)
    {
    }

private:
    QString m_message;
};

// The database engine refused a statement, told as facts: what kind of refusal, the file, what it
// names (a table, a column, a rule) and SQLite's result code; its own words, in English, go into
// the technical text (what()). The program's top words it.
class DbError : public AppError {
public:
    enum class Kind {
        DiskFull,
        Busy,
        DiskFailed,
        Interrupted,
        OutOfMemory,
        TextTooLong,
        IdTaken,
        RuleBroken,
        Damaged,
        CannotOpen,
        ReadOnly,
        TableMissing,
        ColumnMissing,
        TableExists,
        NumberTooLarge,
        // A database with tables, but none of the ledger's.
        NotALedger,
        Refused,
    };
    DbError(Kind kind, QString file, QString engineWords = {}, int code = 0, QString subject = {});

    Kind kind() const { return m_kind; }
    // The file as the user knows it.
    const QString& file() const { return m_file; }
    int code() const { return m_code; }
    // The table, column or rule that the refusal names.
    const QString& subject() const { return m_subject; }
    // The kind of animals whose table failed, when one of many was read.
    const QString& kindName() const { return m_kindName; }
    DbError ofKind(const QString& kindName) const;

    QString message() const override;

private:
    Kind m_kind;
    QString m_file;
    int m_code;
    QString m_subject;
    QString m_kindName;
};

// A failure below the windows told by its facts: what failed and what it concerns, in order (a
// name, a file, a text, a number). The program's top words each kind of failure once.
class Failure : public AppError {
public:
    enum class Kind {
        // The settings file: its path.
        SettingsUnreadable,
        SettingsUnwritable,
        // A text that had to be a number: the text.
        NotAWholeNumber,
        // A price with a fraction of a crown: the text.
        NotWholeCrowns,
        // A file the user chose that cannot be written, or that is the ledger's own: its path.
        CannotWriteFile,
        FileOfTheLedger,
        // A kind's name: the name, and what the rule names (a length, a character).
        KindNameTooLong,
        KindNameBlankEnds,
        KindNameStartsWithSemicolon,
        KindNameHasCharacter,
        KindNameHasControl,
        KindNameNotStorable,
        KindNameNotReadBack,
        KindExists,
        KindNameOfAnotherTable,
        KindNameReserved,
        // A row as it was loaded.
        EditedRowGone,
        RemovedRowGone,
        RowChangedMeanwhile,
        // A change of a ledger opened only for reading: the computer that uses it.
        LedgerReadOnly,
        // The statistics.
        SumTooLarge,
        RecordsChangedMeanwhile,
        // A stored text that is no whole number: the text and where it is (the kind, the date,
        // the identification), or in the material (the item, the year).
        RecordTextNotANumber,
        MaterialTextNotANumber,
        // A backup not made (see BackupError), the folder or file it names.
        BackupFolderNotMade,
        BackupSettingsNotMade,
        BackupFileNotWritten,
        BackupFilesNotWritten,
        BackupFolderUnwritable,
        BackupCopyUnchecked,
        BackupDiskFull,
        // The ledger's own refusal, in the words the program gave it.
        BackupRefused,
        // The second place of the backups: the folder.
        SecondPlaceUnreachable,
        SecondPlaceUnwritable,
        SecondPlaceInsideData,
        SecondPlaceNotSaved,
        // A restore: the backup's name, the file or the folder.
        RestoreFileChanged,
        RestoreBackupDamaged,
        RestoreFolderUnwritable,
        // A listing beyond the rows a workbook's sheet holds: that number.
        TooManyRowsForSheet,
        // A Jet database that cannot be read: its path (and the table).
        JetMissing,
        JetOfAccess2007,
        JetIsSqlite,
        JetDamaged,
        JetTableUnreadable,
        // A Jet import stopped: the file, and what it names (a table, a kind, counts).
        ImportRowsMissing,
        ImportFindsNoLedger,
        ImportKindTableMissing,
        ImportKindTableWrong,
        ImportCancelled,
        ImportOriginalNotKept,
        ImportNewNotPlaced,
        // A table of records that cannot be read: its path.
        ImportTableUnreadable,
        ImportTableEmpty,
        ImportTableDamaged,
        ImportTableEncrypted,
        ImportTableNotATable,
        // A conflict copy that cannot be merged: its path.
        MergeCopyDamaged,
        MergeCopyNotALedger,
        MergeCopyWithoutStamps,
        MergeCopyOfAnotherLedger,
    };
    explicit Failure(Kind kind, QStringList facts = {});

    Kind kind() const { return m_kind; }
    const QStringList& facts() const { return m_facts; }
    QString message() const override;

private:
    Kind m_kind;
    QStringList m_facts;
};

// How the program's top words the failures that the layers below tell by their facts: the windows
// and the command line install their words once, at the start; until then a failure is told in
// technical words.
namespace FailureWords {
using Words = QString (*)(const AppError&);
void install(Words words);
} // namespace FailureWords

// The settings file could not be read or written.
class SettingsError : public Failure {
public:
    using Failure::Failure;
};

// A text that had to be a number was not one.
class ConversionError : public Failure {
public:
    using Failure::Failure;

    static ConversionError notAnInteger(const QString& text)
    {
        return ConversionError(Kind::NotAWholeNumber, {text});
    }
};
