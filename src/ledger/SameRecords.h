#pragma once

#include <QSet>
#include <QString>

class Database;
struct ImportedRecord;

// The records an import compares a table's rows with: those of the ledger's kinds and those the
// table brought so far, each as a key of its kind, side, day, pieces, price and identification
// (a day however the ledger has it written, the texts without spaces around them). The keys lie
// in a temporary table of the connection, which SQLite keeps in a file of its own: a row is
// looked up through that table's index, and an import of any length holds none of the keys in
// memory. A kind's records are read in once, when the first row of that kind comes.
class SameRecords {
public:
    explicit SameRecords(Database& database);
    ~SameRecords();
    SameRecords(const SameRecords&) = delete;
    SameRecords& operator=(const SameRecords&) = delete;

    // Who held a record equal to this one: nobody (it is the table's from now on, so that a later
    // equal row is a repeat of it), the ledger, or a row of the table above it.
    enum class Holder { None, Ledger, Table };
    Holder claim(const ImportedRecord& record);

private:
    void readKind(const QString& kind);

    Database& m_database;
    QSet<QString> m_kindsRead;
};
