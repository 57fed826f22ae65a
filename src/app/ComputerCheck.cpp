/*
 * Puts the state of the data folder's note into a question and turns the answer into a
 * ComputerChoice. Only the states InUse and Old ask anything; the others let the start go on at
 * once. The two questions list their buttons in a different order, so each has its own mapping
 * from the answer's index. A separate function words the notice for a computer that turns up
 * later, with the same helpers for the name and the time.
 */
#include "app/ComputerCheck.h"

#include "core/Dialogs.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(ComputerCheck)
};

// Shown in this computer's local time. Hours have no leading zero and minutes do, so five past
// seven reads 7:05.
QString moment(const QDateTime& time)
{
    return QLocale().toString(time.toLocalTime(), QStringLiteral("d. M. yyyy H:mm"));
}

// A note without a user name is shown by its host alone, which avoids empty brackets.
QString who(const ComputerLock::Holder& holder)
{
    return holder.user.isEmpty() ? holder.host
                                 : Words::tr("%1 (uživatel %2)").arg(holder.host, holder.user);
}

} // namespace

ComputerChoice askAboutOtherComputer(const ComputerLock::Found& found, Dialogs& dialogs)
{
    const ComputerLock::Holder& holder = found.holder;
    switch (found.state) {
    case ComputerLock::State::InUse: {
        const int answer = dialogs.choose(
            Words::tr("Evidenci v této složce právě používá počítač %1, od %2. Změny "
                      "udělané na obou počítačích zároveň by synchronizace uložila zvlášť.\n\n"
                      "Otevřít evidenci jen pro čtení, otevřít ji přesto, nebo program ukončit?")
                .arg(who(holder), moment(holder.since)),
            {Words::tr("Jen pro čtení"), Words::tr("Otevřít přesto"), Words::tr("Ukončit")});
        // The index follows the button list above: 0 is reading only, 1 is opening anyway.
        // Whatever else comes back ends the program, so the ledger is opened only on an explicit
        // answer.
        return answer == 0   ? ComputerChoice::ReadOnly
               : answer == 1 ? ComputerChoice::Use
                             : ComputerChoice::End;
    }
    case ComputerLock::State::Old: {
        const int answer = dialogs.choose(
            Words::tr("Evidenci v této složce naposledy používal počítač %1 od %2, ale od %3 se "
                      "neozval: nejspíš byl vypnut nebo program nebyl řádně ukončen.\n\n"
                      "Převzít evidenci, otevřít ji jen pro čtení, nebo program ukončit?")
                .arg(who(holder), moment(holder.since), moment(holder.refreshed)),
            {Words::tr("Převzít"), Words::tr("Jen pro čtení"), Words::tr("Ukončit")});
        // Here 0 takes the ledger over and 1 is reading only, the reverse of the case above;
        // reordering the buttons means changing this mapping too.
        return answer == 0   ? ComputerChoice::Use
               : answer == 1 ? ComputerChoice::ReadOnly
                             : ComputerChoice::End;
    }
    // Listed by name instead of under a default, so that a compiler can warn when a new state is
    // not handled.
    case ComputerLock::State::Free:
    case ComputerLock::State::Ours:
    case ComputerLock::State::Unreadable:
        break;
    }
    // No note, this computer's own, or one that is no note: the ledger is free to use.
    return ComputerChoice::Use;
}

QString anotherComputerMeanwhile(const ComputerLock::Holder& holder)
{
    return Words::tr("Evidenci v této složce teď používá i počítač %1, od %2. Změny udělané na "
                     "obou počítačích zároveň synchronizace uloží zvlášť; program je pak nabídne "
                     "ke sloučení.")
        .arg(who(holder), moment(holder.since));
}
