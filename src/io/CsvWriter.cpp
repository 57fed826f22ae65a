#include "io/CsvWriter.h"

#include "core/OutputFile.h"
#include "core/WriteFailure.h"
#include "io/WholeNumber.h"

#include <algorithm>
#include <cctype>

namespace CsvWriter {

namespace {

using TableFile::Column;
using TableFile::Row;

bool looksLikeAFormula(QByteArrayView text)
{
    if (text.isEmpty() || !QByteArrayView("=+-@\t\r").contains(text.front()))
        return false;
    // A signed number written the Czech way ("-166,7") is a number, not a formula.
    const QByteArrayView rest = text.sliced(1);
    const bool signedNumber = (text.front() == '-' || text.front() == '+') && !rest.isEmpty() &&
                              std::isdigit(uchar(rest.front())) &&
                              std::isdigit(uchar(rest.back())) && rest.count(',') <= 1 &&
                              std::all_of(rest.begin(), rest.end(), [](char c) {
                                  return std::isdigit(uchar(c)) || c == ',';
                              });
    return !signedNumber;
}

// A whole number already written as CSV writes it: digits without a leading zero.
bool plainNumber(QByteArrayView text)
{
    return !text.isEmpty() && text.size() <= 18 && text.front() != '0' &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Appends a field as CSV has it to a line being made.
void appendField(QByteArray& line, QByteArrayView text, bool numbers)
{
    if (numbers && plainNumber(text)) {
        line += text;
        return;
    }
    if (numbers) {
        if (const auto number = wholeNumber(text)) {
            line += QByteArray::number(*number);
            return;
        }
    }
    const bool quoted = std::any_of(text.begin(), text.end(), [](char c) {
        return c == ';' || c == '"' || c == '\n' || c == '\r';
    });
    if (quoted)
        line += '"';
    if (looksLikeAFormula(text))
        line += '\'';
    if (quoted)
        line += text.toByteArray().replace('"', "\"\"");
    else
        line += text;
    if (quoted)
        line += '"';
}

} // namespace

void write(const QString& path, const QList<Column>& columns, const TableFile::Rows& rows)
{
    OutputFile file(path);
    // Every write is checked: a disk that fills half-way must not publish a shortened file.
    const auto writeBlock = [&](const QByteArray& bytes) {
        if (file.device().write(bytes) != bytes.size())
            failToWrite(path);
    };
    // Lines are gathered and written a block at a time, in a buffer made once.
    constexpr qsizetype kBlock = 1 << 16;
    QByteArray block;
    block.reserve(2 * kBlock);
    block += "\xEF\xBB\xBF";
    const auto appendLine = [&](const Row& texts, bool header) {
        for (int i = 0; i < columns.size(); ++i) {
            if (i > 0)
                block += ';';
            appendField(block, texts.value(i), !header && columns[i].holdsNumbers());
        }
        block += "\r\n";
        if (block.size() >= kBlock) {
            writeBlock(block);
            block.resize(0);
        }
    };
    QStringList titles;
    for (const Column& column : columns)
        titles.append(column.title);
    TableFile::sendTexts([&](const Row& header) { appendLine(header, true); }, titles);
    rows([&](const Row& texts) { appendLine(texts, false); });
    writeBlock(block);
    file.commit();
}

} // namespace CsvWriter
