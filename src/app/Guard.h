#pragma once

#include "Dialogs.h"

#include <functional>

// Runs a handler and shows any failure it raises in the error box, so that no exception crosses
// the event loop: the handler stops where it failed, what it did before stays done, and the
// application goes on.
void guard(Dialogs& dialogs, const std::function<void()>& handler);
