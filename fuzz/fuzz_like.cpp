// The like() function: any pattern against any text, and a text always matches itself followed
// by "%" when it holds no wildcard.
#include "sqlite/SqlFunctions.h"

#include <QString>

#include <cstdlib>
#include <sqlite3.h>
#include <string>

namespace {

// The in-memory database opens on the first call and is kept for later inputs, so
// registerSqlFunctions() runs once per process.
sqlite3* connection()
{
    static sqlite3* db = [] {
        sqlite3* opened = nullptr;
        sqlite3_open(":memory:", &opened);
        registerSqlFunctions(opened);
        return opened;
    }();
    return db;
}

bool like(const std::string& pattern, const std::string& text)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection(), "SELECT ?1 LIKE ?2", -1, &statement, nullptr);
    // The text is the left operand of LIKE and the pattern the right one. SQLITE_STATIC makes no
    // copy, so both strings must outlive the statement, which is finalized before they go.
    sqlite3_bind_text(statement, 1, text.data(), int(text.size()), SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, pattern.data(), int(pattern.size()), SQLITE_STATIC);
    const bool matches = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return matches;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    // The first newline parts pattern from text; without one the whole input is the pattern and
    // the text is empty.
    const size_t split = input.find('\n');
    const std::string pattern = input.substr(0, split);
    const std::string text = split == std::string::npos ? std::string() : input.substr(split + 1);
    like(pattern, text);
    // Invalid UTF-8 does not survive the trip through QString, so such text is left out of the
    // check below.
    const bool plain = text.find_first_of("%_") == std::string::npos &&
                       QString::fromUtf8(text.data(), qsizetype(text.size())).toUtf8() ==
                           QByteArray(text.data(), qsizetype(text.size()));
    if (plain && !like(text + "%", text))
        std::abort();
    return 0;
}
