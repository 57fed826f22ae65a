#pragma once

#include "data/TableFile.h"

class QProgressDialog;

// The rows handed on as they come, the progress dialog told of them: it shows itself after half
// a second, and its "Zrušit" throws Cancelled out of the sink's caller.
TableFile::Rows withProgress(const TableFile::Rows& rows, int total, QProgressDialog& progress);
