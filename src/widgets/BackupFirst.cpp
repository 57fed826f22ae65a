/*
 * Makes a backup for the context's current time and lets the user decide only when that fails.
 */
#include "widgets/BackupFirst.h"

#include "core/Clock.h"
#include "core/Dialogs.h"
#include "safety/LedgerSafety.h"
#include "widgets/FailureText.h"

bool backUpOrAsk(const SectionContext& context, const Backups::Occasion& occasion,
                 const std::function<QString(const QString& reason)>& question)
{
    const std::optional<BackupError> failure =
        context.safety.tryBackUp(context.clock.now(), occasion);
    // Without a failure the question is never even built.
    return !failure || context.dialogs.confirm(question(FailureText::bracketedClauseOf(*failure)));
}
