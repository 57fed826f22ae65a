#pragma once

#include <QLoggingCategory>

// Where the program leaves a trace of a failure that it passes over on purpose: nothing of it is
// shown to the user, so the trace is what tells a developer why a cell stayed empty or a file was
// left untidied. QT_LOGGING_RULES="stadovar.*=false" silences them.

// The database: pages, counts and indexes read or made on the side.
Q_DECLARE_LOGGING_CATEGORY(lcData)
// The settings file and its folder.
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
// The set-up of the application: what it could not find on this machine.
Q_DECLARE_LOGGING_CATEGORY(lcSetup)
