/*
 * Calls the safety session's start and end, and turns the AppErrors they throw into at most one
 * error dialog. A failure of the close is parked in m_closeFailure by end() and told by finish(),
 * so finish() has to follow end().
 */
#include "app/Session.h"

#include "core/AppError.h"
#include "core/Clock.h"
#include "core/Dialogs.h"
#include "safety/LedgerSafety.h"

#include <QCoreApplication>
#include <utility>

namespace {
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Session)
};
} // namespace

Session::Session(LedgerSafety& safety, const Clock& clock, Dialogs& dialogs)
    : m_safety(safety)
    , m_clock(clock)
    , m_dialogs(dialogs)
{
}

void Session::start()
{
    try {
        m_safety.startSession(m_clock.now());
    } catch (const AppError& failure) {
        tellFailureOnce(failure.message());
    }
    // Reached after a failed start too: the catch above does not leave the function.
    if (const std::optional<LedgerSafety::KeptLedger> kept = m_safety.takeKeptLedger()) {
        m_dialogs.inform(Words::tr("Obnova zálohy %1 byla přerušena a soubory evidence se mezitím "
                                   "změnily. Evidence zůstala tak, jak byla nalezena, a je uložena "
                                   "v záloze %2. Zálohu %1 lze obnovit znovu v okně „Zálohy“.")
                             .arg(kept->interruptedBackup, kept->keptIn));
    }
}

void Session::end()
{
    try {
        m_safety.endSession(m_clock.now());
    } catch (const AppError& failure) {
        m_closeFailure = failure.message();
    }
}

void Session::finish()
{
    m_safety.waitForBackup();
    // The exchange empties the stored failure, so a second finish() does not tell it again.
    if (const std::optional<QString> failure = std::exchange(m_closeFailure, std::nullopt))
        tellFailureOnce(*failure);
}

void Session::tellFailureOnce(const QString& failure)
{
    // The flag is set before the dialog opens, so a failure that arrives while it is up is
    // dropped.
    if (!std::exchange(m_failureTold, true))
        m_dialogs.error(failure);
}
