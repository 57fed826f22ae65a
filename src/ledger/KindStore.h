#pragma once

#include <QString>

class Database;
class Settings;

// Adding and removing an animal kind: a kind is its table in the database and its key in the
// settings, and the two are changed together, under the settings file's lock: first the table,
// then the key when adding, and the same order when removing.
class KindStore {
public:
    KindStore(Database& database, Settings& settings);

    // Refuses a name that cannot be a kind or that is a kind already, in any case (AppError with
    // the reason in Czech), creates the kind's table and adds its key. When the key cannot be
    // written, the new table is dropped again, so that the name can be added later.
    void add(const QString& kindName);
    // Brings the kinds and their tables in step after a program was killed between the two
    // steps of an addition or a removal, or a database was put in place of another: a listed
    // kind whose table is gone gets an empty table (it can then be removed as usual); a kind
    // table that no key names is dropped when it is empty and listed when it holds records.
    void reconcile();

private:
    // Finds what the reconciliation mends and, when asked, mends it; whether there was any.
    bool mend(bool apply);

    Database& m_database;
    Settings& m_settings;
};
