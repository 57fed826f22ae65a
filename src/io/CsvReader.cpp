/*
 * Decodes the bytes, tells the separator from the first line and then walks the text once,
 * gathering characters into fields and fields into rows. Each row goes to the sink with the number
 * of the line it began on; rows of empty cells are passed over. The sink stops the reading by
 * answering false.
 */
#include "io/CsvReader.h"

#include "core/LegacyText.h"

#include <algorithm>
#include <array>

namespace CsvReader {

namespace {

constexpr std::array<char, 3> kSeparators{';', ',', '\t'};

// The separator of the fields, told by the first line.
QChar separatorOf(QStringView firstLine)
{
    std::array<int, kSeparators.size()> counts{};
    bool quoted = false;
    for (const QChar c : firstLine) {
        if (c == u'"')
            quoted = !quoted;
        for (size_t i = 0; i < kSeparators.size(); ++i)
            counts[i] += !quoted && c == QLatin1Char(kSeparators[i]);
    }
    // A tie, one column included, goes to ";", the separator of a Czech spreadsheet.
    size_t most = 0;
    for (size_t i = 1; i < kSeparators.size(); ++i) {
        if (counts[i] > counts[most])
            most = i;
    }
    return QLatin1Char(kSeparators[most]);
}

} // namespace

void read(const QByteArray& bytes, const SheetRowSink& sink)
{
    const QString text = decodeUtf8OrWindows1250(bytes);
    const qsizetype firstLineEnd = text.indexOf(QLatin1Char('\n'));
    const QChar separator =
        separatorOf(QStringView(text).left(firstLineEnd < 0 ? text.size() : firstLineEnd));
    SheetRow row;
    QString field;
    bool quoted = false;
    bool wasQuoted = false;
    int line = 1;
    int rowLine = 1;
    const auto endField = [&] {
        // Blanks around a plain field are dropped, but a quoted one keeps those inside its quotes.
        row.append(SheetCell::ofText(wasQuoted ? field : field.trimmed()));
        field.clear();
        wasQuoted = false;
    };
    // Answers false when the sink stops the reading.
    const auto endRow = [&] {
        endField();
        const bool holdsACell = std::any_of(row.begin(), row.end(),
                                            [](const SheetCell& cell) { return !cell.isEmpty(); });
        const bool goOn = !holdsACell || sink(rowLine, row);
        row.clear();
        rowLine = line;
        return goOn;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // A doubled quote stands for one character, so "a""b" in quotes reads as a"b.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field.append(c);
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                line += c == QLatin1Char('\n');
                if (c != QLatin1Char('\r'))
                    field.append(c);
            }
        } else if (c == QLatin1Char('"') && field.trimmed().isEmpty()) {
            // A quote opens a field only when nothing but blanks came before it; later in a plain
            // field it is an ordinary character.
            quoted = wasQuoted = true;
            field.clear();
        } else if (c == separator) {
            endField();
        } else if (c == QLatin1Char('\n')) {
            ++line;
            if (!endRow())
                return;
        } else if (c != QLatin1Char('\r')) {
            field.append(c);
        }
    }
    // A last line without a line break still makes a row; after a final break both are empty and
    // nothing is added.
    if (!field.isEmpty() || !row.isEmpty())
        endRow();
}

} // namespace CsvReader
