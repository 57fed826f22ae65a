/*
 * Picks one kind, its purchases and one year, and derives the count from that same pick. A missing
 * pick passes through as a missing count.
 */
#include "data/FirstListing.h"

#include "core/Clock.h"
#include "core/Settings.h"
#include "data/RecordQueries.h"

namespace FirstListing {

int yearPosition(const QStringList& years, const QString& wanted)
{
    // indexOf gives -1 for an absent year, raised here to 0; an empty list gives 0 too.
    return std::max<int>(0, int(years.indexOf(wanted)));
}

std::optional<RecordScope> scope(const Settings& settings, const Clock& clock)
{
    const QStringList kinds = settings.kinds();
    if (!settings.firstRunDone() || kinds.isEmpty())
        return std::nullopt;
    const QStringList years = settings.years();
    const QString today = clock.todayYear();
    // With 2023 and 2022 listed and 2024 today, this takes 2023.
    const QString year = years.isEmpty() ? today : years.at(yearPosition(years, today));
    return RecordScope{kinds.first(), RecordScope::Purchases, year};
}

std::optional<SqlStatement> count(const Settings& settings, const Clock& clock)
{
    const std::optional<RecordScope> first = scope(settings, clock);
    if (!first)
        return std::nullopt;
    return SqlStatement{RecordQueries::list(first->table).countStatement(),
                        RecordQueries::listParams(*first)};
}

} // namespace FirstListing
