#pragma once

#include "core/AppError.h"

#include <QString>
#include <optional>

// A kind name is at once a key of the settings file and the name of the kind's table.
namespace KindName {

// The longest name that a kind may have.
inline constexpr int kMaxLength = 64;

// The name as lists and captions show it: in capitals, letters with diacritics included
// (Králíci gives KRÁLÍCI). Statements address the kind's table by the name itself.
QString capitals(const QString& name);

// Why a name cannot be a kind; none when it can. A name that could not be read back from the
// settings file as the same key is refused.
std::optional<Failure> refusal(const QString& name);

// Whether the name is one the ledger keeps for its own tables: the material's, the address book's,
// and those SQLite keeps for itself ("sqlite_..."), compared as the database compares table names
// (a to z without regard to case). Such a key of the settings file is never a kind.
bool isReserved(const QString& name);

} // namespace KindName
