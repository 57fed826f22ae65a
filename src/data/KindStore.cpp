/*
 * Keeps the kind tables and the kind keys in step while holding the settings lock. An addition
 * makes the table before the key and a removal drops the table before the key. A stop in between
 * thus leaves a table without a key or a key without a table, and reconciling settles both.
 */
#include "data/KindStore.h"

#include "core/AppError.h"
#include "core/KindName.h"
#include "core/Settings.h"
#include "data/Database.h"
#include "data/Schema.h"

namespace {

bool sameKind(const QString& a, const QString& b)
{
    // Case folding covers accented letters too, so "Čáp" and "čáp" are one kind.
    return a.toCaseFolded() == b.toCaseFolded();
}

} // namespace

KindStore::KindStore(Database& database, Settings& settings)
    : m_database(database)
    , m_settings(settings)
{
}

void KindStore::add(const QString& kindName)
{
    if (const QString refusal = KindName::refusal(kindName); !refusal.isEmpty())
        throw AppError(refusal);
    const auto held = m_settings.lock();
    for (const QString& kind : m_settings.kinds()) {
        if (sameKind(kind, kindName))
            throw AppError(QStringLiteral("Druh [%1] již existuje.").arg(kind));
    }

    // A table of this name without a key is what an addition that did not finish leaves: it is
    // taken over. Another table of this name is refused.
    const bool created = !tableExists(kindName);
    // Remembers whether this call made the table, which decides what may be undone below.
    if (created)
        m_database.execute(Schema::createKindTable(kindName));
    else if (!isKindTable(kindName))
        throw AppError(
            QStringLiteral("Název [%1] nelze použít, patří jiné tabulce databáze.").arg(kindName));
    try {
        m_settings.addKind(kindName);
    } catch (const SettingsError&) {
        // A table that was taken over may hold records, so it stays when the key cannot be
        // written.
        if (created)
            m_database.execute(Schema::dropKindTable(kindName));
        throw;
    }
}

void KindStore::remove(const QString& kindName)
{
    const auto held = m_settings.lock();
    m_database.execute(Schema::dropKindTable(kindName));
    m_settings.removeKind(kindName);
}

void KindStore::reconcile()
{
    const auto held = m_settings.lock();
    const QStringList kinds = m_settings.kinds();
    for (const QString& kind : kinds) {
        // The loop runs over a copy of the list, so keys can be removed meanwhile.
        if (!tableExists(kind))
            m_settings.removeKind(kind);
    }
    const TextTable tables = m_database.query(Schema::userTables);
    for (int row = 0; row < tables.rowCount(); ++row) {
        const QString table = tables.cell(row, 0);
        const bool listed = std::any_of(kinds.begin(), kinds.end(), [&](const QString& kind) {
            return kind.compare(table, Qt::CaseInsensitive) == 0;
        });
        if (listed || !isKindTable(table))
            continue;
        // An unlisted kind table without rows is dropped; one with records gets its key back, so
        // no records are lost. The count arrives as text.
        if (m_database.query(Schema::countRows(table)).cell(0, 0) == QLatin1String("0"))
            m_database.execute(Schema::dropKindTable(table));
        else
            m_settings.addKind(table);
    }
}

bool KindStore::tableExists(const QString& name)
{
    return m_database.query(Schema::findTable, {name}).rowCount() > 0;
}

bool KindStore::isKindTable(const QString& name)
{
    const TextTable columns = m_database.query(Schema::tableColumns, {name});
    QStringList present;
    for (int row = 0; row < columns.rowCount(); ++row)
        present.append(columns.cell(row, 0));
    // Further columns do no harm; one missing column is enough to refuse the table.
    for (const QString& column : Schema::kindColumnNames()) {
        if (!present.contains(column, Qt::CaseInsensitive))
            return false;
    }
    return true;
}
