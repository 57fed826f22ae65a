/*
 * Runs backups so that an AppError does not reach the caller.
 */
#include "widgets/SectionContext.h"

#include "core/AppError.h"
#include "core/Clock.h"
#include "core/Dialogs.h"
#include "data/LedgerSafety.h"

void SectionContext::backUp() const
{
    runBackup([this] { safety.backUp(clock.now()); });
}

void SectionContext::runBackup(const std::function<void()>& backup) const
{
    try {
        backup();
    } catch (const AppError& failure) {
        // The safety object decides whether this failure is shown; otherwise it passes silently.
        // Other exceptions go on to the caller.
        if (safety.tellBackupFailure())
            dialogs.error(failure.message());
    }
}
