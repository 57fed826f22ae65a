#include "ledger/KindStore.h"

#include "core/AppError.h"
#include "core/KindName.h"
#include "core/Settings.h"
#include "ledger/ChangeStamps.h"
#include "ledger/KindTables.h"
#include "ledger/RemovalHistory.h"
#include "ledger/Schema.h"
#include "sqlite/Database.h"
#include "sqlite/SqlIdentifier.h"

#include <algorithm>

namespace {

bool sameKind(const QString& a, const QString& b)
{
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
    if (const std::optional<Failure> refusal = KindName::refusal(kindName))
        throw *refusal;
    const auto held = m_settings.lock();
    for (const QString& kind : m_settings.kinds()) {
        if (sameKind(kind, kindName))
            throw Failure(Failure::Kind::KindExists, {kind});
    }

    const Failure heldByAnother(Failure::Kind::KindNameOfAnotherTable, {kindName});
    if (KindName::isReserved(kindName)) {
        if (KindTables::exists(m_database, kindName))
            throw heldByAnother;
        throw Failure(Failure::Kind::KindNameReserved, {kindName});
    }
    if (KindTables::indexNameIsTaken(m_database, kindName))
        throw heldByAnother;

    // A table of this name without a key is what an addition that did not finish leaves: it is
    // taken over. Another table of this name is refused.
    const bool created = !KindTables::exists(m_database, kindName);
    if (created) {
        m_database.execute(Schema::createKindTable(kindName));
        m_database.execute(Schema::createKindIndex(kindName));
    } else if (!KindTables::isKindTable(m_database, kindName))
        throw heldByAnother;
    try {
        m_settings.addKind(kindName);
    } catch (const SettingsError&) {
        if (created)
            m_database.execute(Schema::dropKindTable(kindName));
        throw;
    }
    ChangeStamps::install(m_database);
}

void KindStore::reconcile()
{
    // Most starts find nothing to mend and write nothing, so a folder that cannot be written
    // still opens; what there is to mend is looked at again under the lock.
    if (!mend(false))
        return;
    const auto held = m_settings.lock();
    mend(true);
    ChangeStamps::install(m_database);
}

bool KindStore::mend(bool apply)
{
    bool found = false;
    const QStringList kinds = m_settings.kinds();
    // One reading of the tables serves every kind: a start looks at them all.
    QStringList tables = KindTables::userTables(m_database);
    // A listed kind never vanishes on its own: one whose table is gone gets an empty one, unless
    // its removal was done in the database and the settings did not follow (a kill between the
    // two): the removal is finished then, and undo brings the kind back with its records.
    for (const QString& kind : kinds) {
        if (std::any_of(tables.begin(), tables.end(),
                        [&](const QString& table) { return sameIdentifier(table, kind); }))
            continue;
        found = true;
        if (!apply)
            continue;
        if (RemovalHistory::isRemovedKind(m_database, kind)) {
            m_settings.removeKind(kind);
            continue;
        }
        m_database.execute(Schema::createKindTable(kind));
        m_database.execute(Schema::createKindIndex(kind));
        tables.append(kind);
    }
    for (const QString& table : std::as_const(tables)) {
        const bool listed = std::any_of(kinds.begin(), kinds.end(), [&](const QString& kind) {
            return kind.compare(table, Qt::CaseInsensitive) == 0;
        });
        if (listed || !KindTables::isKindTable(m_database, table))
            continue;
        found = true;
        if (!apply)
            continue;
        if (m_database.query(Schema::countRows(table)).cell(0, 0) == QLatin1String("0"))
            m_database.execute(Schema::dropKindTable(table));
        else
            m_settings.addKind(table);
    }
    return found;
}
