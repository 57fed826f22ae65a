#pragma once

#include "sqlite/Database.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// When and on which computer a row was made and last changed, as the change stamps keep it.
struct ChangeStamp {
    qint64 made = 0;
    QString madeOn;
    qint64 changed = 0;
    QString changedOn;
    bool removed = false;
    // The same row in both copies: made at the same count on the same computer.
    bool sameRowAs(const ChangeStamp& other) const
    {
        return made == other.made && madeOn == other.madeOn;
    }
    bool operator==(const ChangeStamp&) const = default;
};

// A row that both copies changed, each its own way: the user chooses which stays.
struct MergeConflict {
    QString table;
    qint64 id = 0;
    StoredRow here;
    StoredRow copy;
    bool takeCopy = false;
};

// What merging a conflict copy of the ledger brings, row by row, worked out from the change
// stamps of both files. The copy and the ledger went apart after their last change in common (the
// newest stamp both hold alike): what changed since on one side only is taken from that side, a
// row made on each side is two rows (the copy's comes under a new ID when its own is taken), a
// row removed on one side and left as it was on the other is removed, and a row changed on both
// sides differently is a conflict for the user. Of two changes made on the same computer the later
// one holds. Nothing is written while planning.
class MergePlan {
public:
    // Reads the ledger and the copy; throws Failure when the copy cannot be merged: damaged or cut
    // short, not a ledger, a ledger written without change stamps, or another ledger. The row done
    // is called for every row of the copy, and may stop the planning by throwing.
    static MergePlan of(Database& ledger, const QString& copyPath,
                        const std::function<void()>& rowDone = {});

    struct Step {
        enum class Kind { Add, AddUnderNewId, Change, Remove };
        Kind kind;
        QString table;
        qint64 id = 0;
        // The copy's row (none for a removal) and its stamp, which the ledger takes over with it.
        StoredRow row;
        ChangeStamp stamp;
    };
    std::vector<Step> steps;
    std::vector<MergeConflict> conflicts;
    // The kinds the copy has and the ledger never had, to be made before their rows come.
    QStringList kindsAdded;
    // The copy's change counter, and the newest change of each computer it has seen: the ledger
    // goes on after both copies' changes, and has seen what either has.
    qint64 copyCounter = 0;
    QHash<QString, qint64> copySeen;

    bool bringsNothing() const { return steps.empty() && conflicts.empty() && kindsAdded.empty(); }
};
