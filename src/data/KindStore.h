#pragma once

#include <QString>

class Database;
class Settings;

// Adding and removing an animal kind: a kind is its table in the database and its key in the
// settings, and the two are changed together.
class KindStore {
public:
    KindStore(Database& database, Settings& settings);

    // Refuses a name that cannot be a kind (AppError with the reason in Czech), creates the
    // kind's table and adds its key. When the key cannot be written, the new table is dropped
    // again, so that the name can be added later.
    void add(const QString& kindName);
    // Drops the kind's table with all its records and removes its key.
    void remove(const QString& kindName);

private:
    Database& m_database;
    Settings& m_settings;
};
