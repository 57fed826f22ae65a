#pragma once

struct CommandLine;
struct DataFolder;

// stadovar --import-jet FILE: imports a Jet database from elsewhere into the data folder, without
// a window, and tells the outcome on standard output or standard error. A data folder that holds
// records is refused unless --force, which backs it up first. Answers the exit status.
int importJetFromCommandLine(const CommandLine& line, const DataFolder& folder);
