#pragma once

#include <QString>
#include <functional>

class Database;
class MergePlan;
class RemovalHistory;
class Settings;

// How many records a merge brought, changed and removed (the conflicts settled for the copy count
// as changed).
struct MergeCounts {
    qint64 added = 0;
    qint64 changed = 0;
    qint64 removed = 0;
};

// Writes a merge plan into the ledger in one transaction: the kinds the copy added, its rows with
// their stamps, the conflicts settled for the copy, the change counter after both copies', the
// kinds and years into the settings before the transaction ends, and one entry that undo takes
// back whole, told by the words given. A failure leaves the ledger as it was; so does the step,
// called for every row written, when it throws.
MergeCounts writeMerge(Database& database, Settings& settings, RemovalHistory& removals,
                       const MergePlan& plan, const QString& takenBack,
                       const std::function<void()>& stepDone = {});
