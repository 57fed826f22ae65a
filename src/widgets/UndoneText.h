#pragma once

#include "ledger/RemovalHistory.h"

#include <QString>

// What undo brought back, as the status bar tells it: "Obnoven záznam: …", "Obnoven druh KOZY
// s 3 záznamy".
QString undoneText(const Undone& undone);
