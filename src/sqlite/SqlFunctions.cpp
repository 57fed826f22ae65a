#include "sqlite/SqlFunctions.h"

#include <QCollator>
#include <QLocale>
#include <QString>
#include <QVarLengthArray>
#include <sqlite3.h>

namespace {

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

char foldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

char32_t fold(char32_t character)
{
    return character < 0x80 ? char32_t(foldAscii(char(character))) : QChar::toCaseFolded(character);
}

// The character that begins at the position, which moves past it. A byte that begins no valid
// UTF-8 sequence is one replacement character.
char32_t nextCharacter(QByteArrayView utf8, qsizetype& at)
{
    const uchar lead = uchar(utf8[at++]);
    if (lead < 0x80)
        return lead;
    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    char32_t character = lead & (0x3F >> following);
    if (lead < 0xC2 || lead > 0xF4 || at + following > utf8.size())
        return QChar::ReplacementCharacter;
    for (int i = 0; i < following; ++i) {
        const uchar next = uchar(utf8[at + i]);
        if ((next & 0xC0) != 0x80)
            return QChar::ReplacementCharacter;
        character = character << 6 | (next & 0x3F);
    }
    if (character < kShortest[following] || character > 0x10FFFF ||
        (character >= 0xD800 && character <= 0xDFFF))
        return QChar::ReplacementCharacter;
    at += following;
    return character;
}

// Text as folded characters (so that "_" stands for one, an emoji too), decoded only as far as a
// comparison reads it: "nov%" reads three characters of any surname.
class FoldedText {
public:
    explicit FoldedText(QByteArrayView utf8)
        : m_utf8(utf8)
    {
    }
    bool has(qsizetype index)
    {
        while (m_folded.size() <= index && m_at < m_utf8.size())
            m_folded.append(fold(nextCharacter(m_utf8, m_at)));
        return index < m_folded.size();
    }
    char32_t operator[](qsizetype index) const { return m_folded[index]; }

private:
    QByteArrayView m_utf8;
    qsizetype m_at = 0;
    // The text of a field stays on the stack.
    QVarLengthArray<char32_t, 256> m_folded;
};

// Text in ASCII, compared byte by byte without decoding.
class AsciiText {
public:
    explicit AsciiText(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }
    bool has(qsizetype index) const { return index < m_bytes.size(); }
    char operator[](qsizetype index) const { return foldAscii(m_bytes[index]); }

private:
    QByteArrayView m_bytes;
};

// "%" stands for any run of characters, "_" for any one character; the pattern comes folded.
template <typename Pattern, typename Text> bool likeMatches(const Pattern& pattern, Text&& text)
{
    qsizetype p = 0, t = 0, starP = -1, starT = 0;
    const qsizetype patternSize = qsizetype(pattern.size());
    while (text.has(t)) {
        if (p < patternSize && pattern[p] == '%') {
            starP = p++;
            starT = t;
        } else if (p < patternSize && (pattern[p] == '_' || pattern[p] == text[t])) {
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

// A pattern folded once for every row of a statement: as characters, and as bytes when it is
// ASCII.
struct FoldedPattern {
    QList<char32_t> characters;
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
        auto* folded = new FoldedPattern;
        FoldedText characters(bytes);
        for (qsizetype i = 0; characters.has(i); ++i)
            folded->characters.append(characters[i]);
        folded->isAscii = isAscii(bytes);
        if (folded->isAscii)
            folded->ascii = QByteArray(bytes.data(), bytes.size()).toLower();
        sqlite3_set_auxdata(context, 0, folded, deleteFoldedPattern);
        pattern = static_cast<FoldedPattern*>(sqlite3_get_auxdata(context, 0));
        if (!pattern)
            return sqlite3_result_error_nomem(context);
    }
    const QByteArrayView text = bytesOf(args[1]);
    sqlite3_result_int(context, pattern->isAscii && isAscii(text)
                                    ? likeMatches(pattern->ascii, AsciiText(text))
                                    : likeMatches(pattern->characters, FoldedText(text)));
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
