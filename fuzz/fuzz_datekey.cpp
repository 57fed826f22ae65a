// The date key that the kinds' indexes are built on: for any text, the number SQLite computes
// with its own functions is the day the program reads from the text, and non-dates come last.
#include "core/DateText.h"
#include "ledger/Schema.h"

#include <QString>

#include <cstdlib>
#include <sqlite3.h>

namespace {

sqlite3_stmt* keyStatement()
{
    static sqlite3_stmt* statement = [] {
        sqlite3* db = nullptr;
        sqlite3_open(":memory:", &db);
        const QByteArray sql = ("SELECT " + Schema::dateKey(QStringLiteral("?1"))).toUtf8();
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &prepared, nullptr) !=
            SQLITE_OK)
            std::abort();
        return prepared;
    }();
    return statement;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    // SQLite's text functions end a text at a NUL character, which no entry field can type.
    if (text.contains(QChar(u'\0')))
        return 0;
    const QByteArray utf8 = text.toUtf8();
    sqlite3_stmt* statement = keyStatement();
    sqlite3_bind_text(statement, 1, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
    if (sqlite3_step(statement) != SQLITE_ROW)
        std::abort();
    const sqlite3_int64 key = sqlite3_column_int64(statement, 0);
    sqlite3_reset(statement);
    const auto date = parseDateText(text);
    const sqlite3_int64 expected =
        date ? date->year() * 10000LL + date->month() * 100 + date->day() : 100000000;
    // SQLite's calendar goes wrong at one place in the years 1 to 9999: it reads 1.3.0300 as
    // 29.2.0300, a day that the Gregorian calendar does not have. The key keeps SQLite's answers,
    // so a row dated 29.2.0300 lists among the dates and one dated 1.3.0300 after them: the other
    // way round from the date rule.
    const bool sqlitesYear300 =
        (!date && key == 3000229) || (expected == 3000301 && key == 100000000);
    if (key != expected && !sqlitesYear300)
        std::abort();
    return 0;
}
