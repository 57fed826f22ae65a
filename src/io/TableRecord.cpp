#include "io/TableRecord.h"

#include "core/DateText.h"
#include "core/FieldLimits.h"
#include "io/SpreadsheetDays.h"
#include "ledger/RecordScope.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace TableRecords {

namespace {

using Field = TableColumns::Field;
using Problem = TableRecord::Problem;

SheetCell cellOf(const SheetRow& row, const TableColumns::Mapping& mapping, Field field)
{
    const int column = mapping[field];
    return column == TableColumns::kNone ? SheetCell{} : row.value(column);
}

// What a cell shows as text: a number without its zeros after the point, a day as the ledger
// writes one.
QString textOf(const SheetCell& cell)
{
    switch (cell.type) {
    case SheetCell::Type::Text:
        return cell.text.trimmed();
    case SheetCell::Type::Number:
        return QString::number(cell.number, 'g', 15);
    case SheetCell::Type::Date:
        return formatDateText(cell.date);
    case SheetCell::Type::Empty:
        break;
    }
    return {};
}

// The day a cell names: a spreadsheet's day, its serial number, or a text written 5.3.2026,
// 05.03.2026, 5. 3. 2026 or 2026-03-05.
Problem dayOf(const SheetCell& cell, QDate& day)
{
    if (cell.type == SheetCell::Type::Date) {
        day = cell.date;
        return Problem::None;
    }
    if (cell.type == SheetCell::Type::Number) {
        day = SpreadsheetDays::dayOf(cell.number);
        return day.isValid() ? Problem::None : Problem::NotADate;
    }
    const QString text = textOf(cell);
    if (text.isEmpty())
        return Problem::NoDate;
    static const QRegularExpression czech(
        QStringLiteral("^(\\d{1,2})\\.\\s*(\\d{1,2})\\.\\s*(\\d{4})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    if (const auto match = czech.match(text); match.hasMatch()) {
        dayOfMonth = match.captured(1).toInt();
        month = match.captured(2).toInt();
        year = match.captured(3).toInt();
    } else if (const auto isoMatch = iso.match(text); isoMatch.hasMatch()) {
        year = isoMatch.captured(1).toInt();
        month = isoMatch.captured(2).toInt();
        dayOfMonth = isoMatch.captured(3).toInt();
    } else {
        return Problem::NotADate;
    }
    day = QDate(year, month, dayOfMonth);
    return day.isValid() ? Problem::None : Problem::NoSuchDay;
}

// A whole number as a Czech sheet holds it: a number, or a text with spaces or no-break spaces
// between thousands, "Kč" or "ks" after it, zeros after a decimal comma. None for anything else;
// a fraction is told apart.
enum class Whole { Number, Empty, Fraction, NotANumber };
Whole wholeNumberOf(const SheetCell& cell, qint32& number)
{
    double value = cell.number;
    if (cell.type == SheetCell::Type::Empty)
        return Whole::Empty;
    if (cell.type == SheetCell::Type::Date)
        return Whole::NotANumber;
    if (cell.type == SheetCell::Type::Text) {
        QString text = cell.text;
        static const QRegularExpression unit(QStringLiteral("(kč|kc|czk|ks|,-|\\.-)$"),
                                             QRegularExpression::CaseInsensitiveOption);
        text.remove(QRegularExpression(QStringLiteral("[\\s\u00A0\u202F]")));
        text.remove(unit);
        if (text.isEmpty())
            return Whole::Empty;
        static const QRegularExpression decimal(QStringLiteral("^[-+]?\\d+([.,]\\d+)?$"));
        if (!decimal.match(text).hasMatch())
            return Whole::NotANumber;
        value = text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    }
    if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<qint32>::max())
        return Whole::NotANumber;
    if (value != std::floor(value))
        return Whole::Fraction;
    number = qint32(value);
    return Whole::Number;
}

// Reads a whole number into a field; answers the problem of the row, if any.
Problem readWhole(const SheetCell& cell, Problem empty, Problem notWhole, QString& field,
                  QString& problemText)
{
    qint32 number = 0;
    switch (wholeNumberOf(cell, number)) {
    case Whole::Number:
        field = QString::number(number);
        return Problem::None;
    case Whole::Empty:
        return empty;
    case Whole::Fraction:
    case Whole::NotANumber:
        break;
    }
    problemText = textOf(cell);
    return notWhole;
}

} // namespace

QString sideOf(const QString& text)
{
    const QString side = TableColumns::folded(text);
    if (side == u"n" || side.startsWith(QLatin1String("nakup")) || side.startsWith(u"koup"))
        return RecordScope::Purchases;
    if (side == u"p" || side.startsWith(QLatin1String("prode")) || side.startsWith(u"proda"))
        return RecordScope::Sales;
    return {};
}

TableRecord recordOf(int line, const SheetRow& row, const TableColumns::Mapping& mapping)
{
    TableRecord record;
    record.line = line;
    const auto cell = [&](Field field) { return cellOf(row, mapping, field); };
    record.imported.kind =
        mapping[Field::Kind] == TableColumns::kNone ? mapping.fixedKind : textOf(cell(Field::Kind));
    // A kind's name joins its words with "_", as the kinds dialog keeps it.
    record.imported.kind.replace(QLatin1Char(' '), QLatin1Char('_'));
    const QString sideText = textOf(cell(Field::Side));
    record.imported.side =
        mapping[Field::Side] == TableColumns::kNone ? mapping.fixedSide : sideOf(sideText);
    RecordFields& fields = record.imported.fields;
    // The texts as the table gives them, which a row that cannot be a record keeps, to be shown;
    // the others become the ledger's forms as they are read.
    fields = {textOf(cell(Field::Date)),           textOf(cell(Field::Pieces)),
              textOf(cell(Field::Price)),          textOf(cell(Field::Total)),
              textOf(cell(Field::Identification)), textOf(cell(Field::Note))};

    const auto problem = [&]() -> std::pair<Problem, QString> {
        QDate day;
        if (const Problem dated = dayOf(cell(Field::Date), day); dated != Problem::None)
            return {dated, fields.date};
        fields.date = formatDateText(day);
        QString text;
        if (const Problem pieces = readWhole(cell(Field::Pieces), Problem::NoPieces,
                                             Problem::PiecesNotWhole, fields.pieces, text);
            pieces != Problem::None)
            return {pieces, text};
        if (const Problem price = readWhole(cell(Field::Price), Problem::NoPrice,
                                            Problem::PriceNotWhole, fields.price, text);
            price != Problem::None)
            return {price, text};
        if (fields.identification.size() > FieldLimits::Text)
            return {Problem::IdentificationTooLong, {}};
        if (fields.note.size() > FieldLimits::Long)
            return {Problem::NoteTooLong, {}};
        if (record.imported.kind.isEmpty())
            return {Problem::NoKind, {}};
        if (record.imported.side.isEmpty())
            return {Problem::NoSide, sideText};
        return {Problem::None, {}};
    }();
    record.problem = problem.first;
    record.problemText = problem.second;
    if (!record.canBeStored())
        return record;
    const qint64 total = fields.pieces.toLongLong() * fields.price.toLongLong();
    fields.total = QString::number(total);
    // A total given that is not pieces times price is shown beside the one worked out.
    qint32 given = 0;
    const SheetCell totalCell = cell(Field::Total);
    const Whole givenTotal = wholeNumberOf(totalCell, given);
    if (givenTotal != Whole::Empty && (givenTotal != Whole::Number || given != total))
        record.givenTotal = textOf(totalCell);
    return record;
}

} // namespace TableRecords
