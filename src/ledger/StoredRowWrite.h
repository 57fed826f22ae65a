#pragma once

#include "sqlite/Database.h"

#include <optional>

// A row as it was stored (kept for undo, or read from a copy of the ledger) written into a table
// again: its values under the ID given, or under a new one when none is given; its own ID column
// is left out either way. Answers the row's ID.
qint64 insertStoredRow(Database& database, const QString& table, const StoredRow& row,
                       std::optional<qint64> id);
// The row's own ID; none when it has no ID column.
std::optional<qint64> storedIdOf(const StoredRow& row);
