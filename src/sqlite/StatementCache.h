#pragma once

#include "sqlite/SqliteHandles.h"

#include <QString>
#include <vector>

// The prepared statements of a connection kept for their next use, the latest used first: those
// of the listings on screen and their pages. They must go before their connection.
class StatementCache {
public:
    // The kept statement of that text, no longer kept; none when there is none.
    SqliteStatement take(const QString& sql);
    // Keeps a statement that has been reset; the least recently used goes when too many are kept.
    void keep(const QString& sql, SqliteStatement statement);
    void clear() { m_kept.clear(); }

private:
    struct Kept {
        QString sql;
        SqliteStatement statement;
    };
    static constexpr size_t kCapacity = 16;
    std::vector<Kept> m_kept;
};
