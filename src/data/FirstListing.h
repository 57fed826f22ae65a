#pragma once

#include "data/Database.h"
#include "data/RecordScope.h"

#include <QStringList>
#include <optional>

class Clock;
class Settings;

// Which records a start lists first. The records section shows them, and the start counts them
// ahead while the window is built: both follow this one rule.
namespace FirstListing {

// Where a list of years shows a wanted year chosen: at the year, else at the first.
int yearPosition(const QStringList& years, const QString& wanted);

// The first kind's purchases in today's year, or in the first year listed when today's is not.
// None before the first run is done, or without kinds.
std::optional<RecordScope> scope(const Settings& settings, const Clock& clock);

// The count of that listing.
std::optional<SqlStatement> count(const Settings& settings, const Clock& clock);

} // namespace FirstListing
