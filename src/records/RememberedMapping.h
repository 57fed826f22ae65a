#pragma once

#include "io/TableColumns.h"

#include <QStringList>
#include <optional>

// The columns the user chose for a table, remembered in the user's settings for the tables of the
// same header, as a breeder's sheet comes again every season.
namespace RememberedMapping {

std::optional<TableColumns::Mapping> of(const QStringList& header);
void remember(const QStringList& header, const TableColumns::Mapping& mapping);

} // namespace RememberedMapping
