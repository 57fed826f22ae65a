#pragma once

#include "ledger/MergePlan.h"
#include "ledger/MergeWriter.h"
#include "ledger/RecordScope.h"
#include "ledger/RemovalHistory.h"
#include "ledger/RowAsLoaded.h"

#include <QMap>
#include <QString>
#include <functional>
#include <optional>

class Database;
class Settings;

// A purchase or sale as its entry holds it.
struct RecordFields {
    QString date;
    QString pieces;
    QString price;
    QString total;
    QString identification;
    QString note;
    // The year the record is filed under: the last part of its date.
    QString year() const;
};

// A record that a table brings in: its kind (as the kind's table is named), its side and fields.
struct ImportedRecord {
    QString kind;
    QString side;
    RecordFields fields;
};

// A material expense: what was bought, its price in whole crowns and a note.
struct ExpenseFields {
    QString item;
    QString crowns;
    QString note;
};

// A contact of the address book.
struct ContactFields {
    QString surname;
    QString firstName;
    QString address;
    QString phone;
    QString mobile;
    QString email;
};

// The one way the windows change the ledger: its database and the settings that list its kinds
// and years. Every call is a whole step: a row being edited or removed is found only as it was
// loaded (RowAsLoaded), a removal is kept for undo. Nothing here shows anything: a failure throws
// for the window to tell (AppError, DbError, SettingsError).
class Ledger {
public:
    Ledger(Database& database, Settings& settings);

    // What the listings, the statistics and the outputs read.
    Database& database() const { return m_database; }

    // Files a record under the scope's kind and side and the year of its date: the year joins
    // the year list, then the row is written, or the edited row is changed as it was loaded.
    // Answers the row's ID.
    qint64 saveRecord(const RecordScope& scope, const RecordFields& fields,
                      const std::optional<LoadedRow>& edited);
    // Files an expense under a year, which joins the year list first; answers its ID.
    qint64 addExpense(const QString& year, const ExpenseFields& fields);
    // Adds a contact, or changes the edited one as it was loaded; answers its ID.
    qint64 saveContact(const ContactFields& fields, const std::optional<LoadedRow>& edited);

    // Removes a row as it was loaded and keeps it for undo with the text that tells what came
    // back.
    enum class Area { Records, Material, Contacts };
    void removeRow(Area area, const QString& kind, const LoadedRow& row,
                   const QString& broughtBack);
    // Takes back the newest removal; answers what came back, none when nothing is kept.
    std::optional<Undone> undo();
    // How many removals undo can take back, and letting go of them all.
    qint64 removalsKept();
    void emptyRemovals();

    // The kind listed under a name, whatever the case of its letters a to z; none when no kind
    // of that name holds a table.
    std::optional<QString> kindNamed(const QString& name);
    // Brings records in as one step, in one transaction: the work is handed a writer that stores
    // a record and answers its ID (and may look records up meanwhile); the years of the
    // records join the year list before the transaction ends, and one undo takes every record
    // back, told by the words given. A failure leaves the ledger as it was. Answers how many
    // records each kind got.
    using RecordWriter = std::function<qint64(const ImportedRecord&)>;
    QMap<QString, qint64> importRecords(const std::function<void(const RecordWriter&)>& work,
                                        const QString& takenBack);

    // What merging a conflict copy of the ledger would bring (see MergePlan); throws Failure for
    // a copy that cannot be merged. Then the merge itself, as one step that one undo takes back,
    // told by the words given.
    // The step is called for every row, and may stop the work by throwing (Cancelled).
    MergePlan planMerge(const QString& copyPath, const std::function<void()>& step = {});
    MergeCounts merge(const MergePlan& plan, const QString& takenBack,
                      const std::function<void()>& step = {});
    // Merges a conflict copy of the settings: the kinds it lists that have their table here and
    // the years it lists join the lists. Answers how many of each joined.
    struct SettingsMerged {
        qsizetype kinds = 0;
        qsizetype years = 0;
    };
    SettingsMerged mergeSettings(const QString& copyPath);

    // Adds a kind (refused with the reason when the name cannot be one) and removes one with its
    // records, kept for undo.
    void addKind(const QString& kindName);
    void removeKind(const QString& kindName);
    // How many records a kind holds; none for a kind whose table is gone.
    qint64 recordCount(const QString& kindName);

    // Opened only for reading, as another computer uses the ledger (named): every change is
    // refused with that reason (Failure::Kind::LedgerReadOnly), before anything is written.
    void refuseChanges(const QString& heldBy);
    bool isReadOnly() const { return m_heldBy.has_value(); }
    const std::optional<QString>& heldBy() const { return m_heldBy; }
    // Throws the refusal when the ledger is opened only for reading: for work that writes through
    // a connection of its own.
    void refuseWhenReadOnly() const;

private:
    // Writes a row: an insertion answers the new ID, an update of the edited row as it was loaded
    // answers its ID.
    qint64 write(const QString& table, const QString& insert, const QString& update,
                 SqlParams values, const std::optional<LoadedRow>& edited);

    Database& m_database;
    Settings& m_settings;
    RemovalHistory m_removals;
    std::optional<QString> m_heldBy;
};
