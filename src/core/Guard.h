#pragma once

#include "core/Dialogs.h"

#include <functional>

// Runs a handler and shows any failure it raises in the error box, so that no exception crosses
// the event loop: the handler stops where it failed, what it did before stays done, and the
// application goes on.
void guard(Dialogs& dialogs, const std::function<void()>& handler);

// A slot that runs a handler of a window under the guard.
template <typename Receiver>
std::function<void()> guardedSlot(Dialogs& dialogs, Receiver* receiver, void (Receiver::*handler)())
{
    return [&dialogs, receiver, handler] { guard(dialogs, [=] { (receiver->*handler)(); }); };
}
