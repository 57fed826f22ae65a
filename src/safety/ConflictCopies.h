#pragma once

#include <QString>
#include <vector>

// The copies of the ledger's files that a sync tool keeps beside them when two computers changed
// a file before it was synced, recognised by each tool's naming rule:
// Syncthing   data.sync-conflict-20261218-101010-ABCDEFG.mdb (date, time, the device's first
//             seven characters);
// Nextcloud   data (conflicted copy 2026-12-18 101010).mdb, also with "from <user>";
// Dropbox     data (Počítač's conflicted copy 2026-12-18).mdb, and the next of the day with
//             "(1)" after the date.
// The same for data.ini.
namespace ConflictCopies {

struct Copy {
    QString path;
    enum class Of { Ledger, Settings } of;
};

// The conflict copies in the data folder (ending with a path separator), the oldest first.
std::vector<Copy> in(const QString& dataFolder);
// Whether a file name is that of a conflict copy, and of which file.
bool isConflictCopy(const QString& fileName, Copy::Of* of = nullptr);

} // namespace ConflictCopies
