#include "data/SqlFunctions.h"

#include <QCollator>
#include <QLocale>
#include <QString>
#include <sqlite3.h>

namespace {

QString textArgument(sqlite3_value* value)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                             sqlite3_value_bytes(value));
}

// "%" stands for any run of characters, "_" for any one character; both sides are case-folded.
bool likeMatches(QStringView pattern, QStringView text)
{
    qsizetype p = 0, t = 0, starP = -1, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == u'%') {
            starP = p++;
            starT = t;
        } else if (p < pattern.size() && (pattern[p] == u'_' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (starP >= 0) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'%')
        ++p;
    return p == pattern.size();
}

void deleteFoldedPattern(void* pattern)
{
    delete static_cast<QString*>(pattern);
}

void likeFunction(sqlite3_context* context, int, sqlite3_value** args)
{
    if (sqlite3_value_type(args[0]) == SQLITE_NULL || sqlite3_value_type(args[1]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    // The pattern is the same for every row of one statement: fold it once.
    auto* pattern = static_cast<QString*>(sqlite3_get_auxdata(context, 0));
    if (!pattern) {
        pattern = new QString(textArgument(args[0]).toCaseFolded());
        sqlite3_set_auxdata(context, 0, pattern, deleteFoldedPattern);
        pattern = static_cast<QString*>(sqlite3_get_auxdata(context, 0));
        if (!pattern)
            return sqlite3_result_error_nomem(context);
    }
    sqlite3_result_int(context, likeMatches(*pattern, textArgument(args[1]).toCaseFolded()));
}

int czechCompare(void*, int sizeA, const void* a, int sizeB, const void* b)
{
    static const QCollator collator(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    return collator.compare(QString::fromUtf8(static_cast<const char*>(a), sizeA),
                            QString::fromUtf8(static_cast<const char*>(b), sizeB));
}

} // namespace

void registerSqlFunctions(sqlite3* db)
{
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(db, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr,
                               nullptr);
    sqlite3_create_collation_v2(db, "CZECH", SQLITE_UTF8, nullptr, czechCompare, nullptr);
}
