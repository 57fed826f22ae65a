#pragma once

#include "core/Guard.h"

#include <functional>

class Clock;
class Ledger;
class Dialogs;
class LedgerSafety;
class Settings;

// What every section and dialog of the main window works with: the ledger, its settings and its
// backups, today's date and the message boxes. A handful of references, held by value; what
// they refer to outlives the main window and every section.
struct SectionContext {
    Ledger& ledger;
    Settings& settings;
    const Clock& clock;
    Dialogs& dialogs;
    LedgerSafety& safety;

    // A slot that runs a handler under the guard, so that a failure shows in the error box.
    template <typename Receiver>
    std::function<void()> handler(Receiver* receiver, void (Receiver::*method)()) const
    {
        return guardedSlot(dialogs, receiver, method);
    }
    // A slot that runs a body under the guard.
    std::function<void()> handler(std::function<void()> body) const
    {
        return [&dialogs = dialogs, body = std::move(body)] { guard(dialogs, body); };
    }
    // Runs a handler under the guard.
    void guarded(const std::function<void()>& handler) const { guard(dialogs, handler); }
};
