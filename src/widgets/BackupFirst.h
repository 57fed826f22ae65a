#pragma once

#include "safety/Backups.h"
#include "widgets/SectionContext.h"

#include <QString>
#include <functional>

// Backs the ledger up before a step that much depends on (a kind's removal, an import, a merge).
// When no backup can be made, the user decides again: the question is made from the reason, a
// clause to stand in brackets. Whether to go on.
bool backUpOrAsk(const SectionContext& context, const Backups::Occasion& occasion,
                 const std::function<QString(const QString& reason)>& question);
