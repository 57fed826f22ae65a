#pragma once

#include "safety/ComputerLock.h"

class Dialogs;

// What a start does when the note of the data folder names another computer: the user is told
// which computer uses the ledger and since when, and chooses. A fresh note offers reading only
// first; an old one (a computer that crashed or was switched off) offers taking the ledger over.
enum class ComputerChoice { Use, ReadOnly, End };
ComputerChoice askAboutOtherComputer(const ComputerLock::Found& found, Dialogs& dialogs);
// What is told when another computer opens the ledger while this one uses it (both started within
// the sync's delay): told once, the program goes on.
QString anotherComputerMeanwhile(const ComputerLock::Holder& holder);
