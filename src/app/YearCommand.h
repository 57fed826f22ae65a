#pragma once

struct CommandLine;
struct DataFolder;

// stadovar --export-year YEAR FILE: writes the year's document (FILE.pdf) or workbook
// (FILE.xlsx) of the ledger in the data folder, without a window, for scripts and scheduled
// jobs. Tells a failure in Czech on standard error. Answers the exit status.
int exportYearFromCommandLine(const CommandLine& line, const DataFolder& folder, int argc,
                              char* argv[]);
