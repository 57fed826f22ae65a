/*
 * Turns the outcome of a table's import into Czech sentences. A row's standing picks the words; a
 * refused row goes on to problemText, which fills the offending cell text or a length limit into
 * the reason. Headings and the summary are built apart from that, and the functions keep no state.
 */
#include "widgets/ImportWords.h"

#include "core/FieldLimits.h"
#include "core/KindName.h"

#include <QCoreApplication>
#include <QLocale>

namespace ImportWords {

namespace {

// Free functions have no tr() of their own: this type lends them one with the context
// "ImportWords", under which the translations are looked up.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(ImportWords)
};

using Field = TableColumns::Field;
using Problem = TableRecord::Problem;

QString problemText(const TableRecord& record)
{
    const QString& text = record.problemText;
    // No default branch, so the compiler can warn when a new problem has no words here.
    switch (record.problem) {
    case Problem::NoDate:
        return Words::tr("chybí datum");
    case Problem::NotADate:
        return Words::tr("datum %1 není den").arg(text);
    case Problem::NoSuchDay:
        return Words::tr("den %1 neexistuje").arg(text);
    case Problem::NoPieces:
        return Words::tr("chybí počet kusů");
    case Problem::PiecesNotWhole:
        return Words::tr("počet kusů %1 není celé číslo").arg(text);
    case Problem::NoPrice:
        return Words::tr("chybí cena za kus");
    case Problem::PriceNotWhole:
        return Words::tr("cena %1 není v celých korunách").arg(text);
    case Problem::IdentificationTooLong:
        return Words::tr("identifikace je delší než %1 znaků").arg(FieldLimits::Text);
    case Problem::NoteTooLong:
        return Words::tr("poznámka je delší než %1 znaků").arg(FieldLimits::Long);
    case Problem::NoKind:
        return Words::tr("chybí druh");
    case Problem::UnknownKind:
        return Words::tr("druh %1 v evidenci není").arg(KindName::capitals(text));
    case Problem::NoSide:
        return Words::tr("%1 není nákup ani prodej").arg(text);
    case Problem::None:
        break;
    }
    return {};
}

} // namespace

QString fieldName(Field field)
{
    switch (field) {
    case Field::Date:
        return Words::tr("Datum");
    case Field::Pieces:
        return Words::tr("Ks");
    case Field::Price:
        return Words::tr("Cena/Ks");
    case Field::Total:
        return Words::tr("Cena celkem");
    case Field::Identification:
        return Words::tr("Identifikace");
    case Field::Note:
        return Words::tr("Poznámka");
    case Field::Kind:
        return Words::tr("Druh");
    // Side leaves the switch for the return below, so the function ends with a text on every path.
    case Field::Side:
        break;
    }
    return Words::tr("Nákup/Prodej");
}

QString fieldNames(const QList<Field>& fields)
{
    QStringList names;
    for (const Field field : fields)
        names.append(fieldName(field));
    return names.join(QStringLiteral(", "));
}

QString standingText(const TableImport::CheckedRow& row)
{
    switch (row.standing) {
    case TableImport::Standing::Refused:
        return problemText(row.record);
    case TableImport::Standing::InLedger:
        return Words::tr("už je v evidenci");
    case TableImport::Standing::Repeated:
        return Words::tr("opakuje se");
    case TableImport::Standing::TotalDiffers:
        // Both values go in with one arg call: a "%2" inside the text given in the table is then
        // not taken for a place to fill.
        return Words::tr("cena celkem %1 nesouhlasí s %2 Kč")
            .arg(row.record.givenTotal,
                 QLocale().toString(row.record.imported.fields.total.toLongLong()));
    case TableImport::Standing::Comes:
        break;
    }
    return {};
}

QString summaryText(const TableImport::Summary& summary)
{
    // A translated text can follow only one count, so the sentence is joined from three, each with
    // its own plural form. The spaces and the comma belong to the parts, and a count of 0 is still
    // told.
    return Words::tr("Načteno %Ln záznamů", nullptr, int(summary.records)) +
           Words::tr(" do %Ln druhů", nullptr, summary.kinds) +
           Words::tr(", %Ln vynecháno.", nullptr, int(summary.leftOut));
}

QString takenBackText(const QString& fileName)
{
    return Words::tr("Vráceno načtení tabulky %1").arg(fileName);
}

} // namespace ImportWords
