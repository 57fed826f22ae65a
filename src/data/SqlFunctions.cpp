#include "data/SqlFunctions.h"

#include <QCollator>
#include <QLocale>
#include <QString>
#include <sqlite3.h>

namespace {

// "%" stands for any run of characters, "_" for any one character. The pattern comes folded; each
// character of the text is folded as it is compared.
template <typename Text, typename Fold>
bool likeMatches(const Text& pattern, const Text& text, Fold fold)
{
    qsizetype p = 0, t = 0, starP = -1, starT = 0;
    const qsizetype patternSize = qsizetype(pattern.size());
    const qsizetype textSize = qsizetype(text.size());
    while (t < textSize) {
        if (p < patternSize && pattern[p] == '%') {
            starP = p++;
            starT = t;
        } else if (p < patternSize && (pattern[p] == '_' || pattern[p] == fold(text[t]))) {
            ++p;
            ++t;
        } else if (starP >= 0) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < patternSize && pattern[p] == '%')
        ++p;
    return p == patternSize;
}

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

char foldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// A pattern folded once for every row of a statement: as characters (so that "_" stands for one,
// an emoji too), and as bytes when it is ASCII.
struct FoldedPattern {
    QList<uint> characters;
    QByteArray ascii;
    bool isAscii = false;
};

void deleteFoldedPattern(void* pattern)
{
    delete static_cast<FoldedPattern*>(pattern);
}

QByteArrayView bytesOf(sqlite3_value* value)
{
    // The text first, then its length, as SQLite asks.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QByteArrayView(text, sqlite3_value_bytes(value));
}

// Case is ignored for every letter, Czech letters with diacritics included. Text in ASCII, the
// common case, is compared byte by byte without making a string of it.
void likeFunction(sqlite3_context* context, int, sqlite3_value** args)
{
    if (sqlite3_value_type(args[0]) == SQLITE_NULL || sqlite3_value_type(args[1]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    auto* pattern = static_cast<FoldedPattern*>(sqlite3_get_auxdata(context, 0));
    if (!pattern) {
        const QByteArrayView bytes = bytesOf(args[0]);
        const QString text = QString::fromUtf8(bytes).toCaseFolded();
        auto* folded = new FoldedPattern{text.toUcs4(), {}, isAscii(bytes)};
        if (folded->isAscii)
            folded->ascii = text.toLatin1();
        sqlite3_set_auxdata(context, 0, folded, deleteFoldedPattern);
        pattern = static_cast<FoldedPattern*>(sqlite3_get_auxdata(context, 0));
        if (!pattern)
            return sqlite3_result_error_nomem(context);
    }
    const QByteArrayView text = bytesOf(args[1]);
    const bool matches =
        pattern->isAscii && isAscii(text)
            ? likeMatches(QByteArrayView(pattern->ascii), text, foldAscii)
            : likeMatches(pattern->characters, QString::fromUtf8(text).toCaseFolded().toUcs4(),
                          [](uint c) { return c; });
    sqlite3_result_int(context, matches);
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
