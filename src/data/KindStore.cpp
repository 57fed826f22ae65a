#include "data/KindStore.h"

#include "core/AppError.h"
#include "core/KindName.h"
#include "core/Settings.h"
#include "data/Database.h"
#include "data/Schema.h"

KindStore::KindStore(Database& database, Settings& settings)
    : m_database(database)
    , m_settings(settings)
{
}

void KindStore::add(const QString& kindName)
{
    if (const QString refusal = KindName::refusal(kindName); !refusal.isEmpty())
        throw AppError(refusal);
    m_database.execute(Schema::createKindTable(kindName));
    try {
        m_settings.addKind(kindName);
    } catch (const SettingsError&) {
        m_database.execute(Schema::dropKindTable(kindName));
        throw;
    }
}

void KindStore::remove(const QString& kindName)
{
    m_database.execute(Schema::dropKindTable(kindName));
    m_settings.removeKind(kindName);
}
