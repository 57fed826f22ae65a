#pragma once

#include "sqlite/Database.h"

// The ledger's file, data.mdb. Opened for writing, a file without any table (one that did not
// exist) gets the delivered empty tables Material and Adresar, one with tables but neither of
// these is refused untouched, and the listings' indexes and the change stamps' triggers that the
// file lacks are made. Opened only for reading, it is only read.
class LedgerFile : public Database {
public:
    explicit LedgerFile(QString filePath, Access access = Access::ReadWrite);
};
