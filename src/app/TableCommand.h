#pragma once

struct CommandLine;
struct DataFolder;

// stadovar --import-table FILE [--kind KIND] [--side N|P]: brings the records of a table into the
// ledger without a window, its columns mapped by their headers, the records the ledger holds
// already left out, after a backup, as one step that one undo takes back. Tells what came in on
// standard output, or why nothing did on standard error. Answers the exit status.
int importTableFromCommandLine(const CommandLine& line, const DataFolder& folder);
