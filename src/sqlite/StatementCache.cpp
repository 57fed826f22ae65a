/*
 * Finds statements by their exact text and puts returned ones in front, so the last is the longest
 * unused.
 */
#include "sqlite/StatementCache.h"

#include <algorithm>

SqliteStatement StatementCache::take(const QString& sql)
{
    const auto kept = std::find_if(m_kept.begin(), m_kept.end(),
                                   [&](const Kept& entry) { return entry.sql == sql; });
    if (kept == m_kept.end())
        return nullptr;
    SqliteStatement statement = std::move(kept->statement);
    // The erased entry is already empty, so this finalizes nothing.
    m_kept.erase(kept);
    return statement;
}

void StatementCache::keep(const QString& sql, SqliteStatement statement)
{
    m_kept.insert(m_kept.begin(), Kept{sql, std::move(statement)});
    if (m_kept.size() > kCapacity)
        m_kept.pop_back();
}
