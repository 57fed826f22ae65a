/*
 * Finds the conflict copies of the ledger's two files by file name alone, without opening them.
 * in() lists the candidates of the data folder, lets isConflictCopy() decide on each and tell
 * which file it copies, and returns them ordered by the time they were last modified.
 */
#include "safety/ConflictCopies.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace ConflictCopies {

namespace {

// Compiled once and shared by later calls. The plain data.mdb does not match, since one of the
// tools' marks must stand between "data" and the suffix.
const QRegularExpression& namingRules()
{
    // Syncthing's rule, then the bracket of Nextcloud and Dropbox, which may hold a numbered
    // bracket of its own; the suffix tells which file.
    static const QRegularExpression rules(
        QStringLiteral("^data(?:\\.sync-conflict-\\d{8}-\\d{6}-[A-Z0-9]{7}"
                       "| \\((?:[^()]|\\(\\d+\\))*conflicted copy(?:[^()]|\\(\\d+\\))*\\))"
                       "\\.(mdb|ini)$"),
        QRegularExpression::CaseInsensitiveOption);
    return rules;
}

} // namespace

// Writes to "of" only on a match; a caller that needs just the answer may pass null.
bool isConflictCopy(const QString& fileName, Copy::Of* of)
{
    const QRegularExpressionMatch match = namingRules().match(fileName);
    if (!match.hasMatch())
        return false;
    // The suffix is compared without case because the pattern accepts "MDB" as well.
    if (of) {
        *of = match.captured(1).compare(QLatin1String("mdb"), Qt::CaseInsensitive) == 0
                  ? Copy::Of::Ledger
                  : Copy::Of::Settings;
    }
    return true;
}

std::vector<Copy> in(const QString& dataFolder)
{
    std::vector<std::pair<QDateTime, Copy>> found;
    // The wildcard is only a coarse sieve: it lets data.mdb and data.ini through too, and the
    // naming rule drops them below.
    const QFileInfoList files =
        QDir(dataFolder).entryInfoList({QStringLiteral("data*")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : files) {
        Copy::Of of;
        if (isConflictCopy(file.fileName(), &of))
            found.emplace_back(file.lastModified(), Copy{file.filePath(), of});
    }
    // Only the times are compared, as Copy has no order of its own; copies of the same time stay
    // in the order the folder listed them.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Copy> copies;
    for (auto& [modified, copy] : found)
        copies.push_back(std::move(copy));
    return copies;
}

} // namespace ConflictCopies
