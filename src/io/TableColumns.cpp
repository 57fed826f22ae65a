/*
 * Matches a table's header titles to record fields and keeps the result as one line of text.
 * Titles and known headers meet in folded form, so kHeaders must hold only what folded can return.
 * Its lists stand in the order of the Field values, which also index Mapping::columns and order
 * the numbers in the saved text; a change to that order changes what saved mappings mean.
 */
#include "io/TableColumns.h"

#include <algorithm>

namespace TableColumns {

namespace {

// The headers each field is known by, folded.
const std::array<QStringList, kFieldCount> kHeaders{
    QStringList{"datum", "den", "date"},
    QStringList{"ks", "kusu", "kusy", "kus", "pocet", "pocetkusu", "mnozstvi"},
    QStringList{"cenaks", "cenazakus", "cenazaks", "cenakus", "jednotkovacena", "cena"},
    QStringList{"cenacelkem", "celkem", "celkovacena", "castka"},
    QStringList{"identifikace", "krouzek", "oznaceni", "cislo", "cisloobcanky"},
    QStringList{"poznamka", "poznamky", "pozn"},
    QStringList{"druh", "druhzvirat", "druhzvirete", "zvire"},
    QStringList{"nakupprodej", "prodejnakup", "sekce", "strana", "np"},
};

} // namespace

bool Mapping::isComplete() const
{
    return missing().isEmpty();
}

QList<Field> Mapping::missing() const
{
    // Date, pieces and price must come from a column; kind and side may come from a fixed value
    // instead. The total, identification and note are never asked for.
    QList<Field> lacking;
    for (const Field field : {Field::Date, Field::Pieces, Field::Price}) {
        if ((*this)[field] == kNone)
            lacking.append(field);
    }
    if ((*this)[Field::Kind] == kNone && fixedKind.isEmpty())
        lacking.append(Field::Kind);
    if ((*this)[Field::Side] == kNone && fixedSide.isEmpty())
        lacking.append(Field::Side);
    return lacking;
}

QString folded(const QString& text)
{
    QString plain;
    // Decomposition splits a letter from its accent, and the accent, being neither letter nor
    // digit, falls away with spaces and signs: "Počet kusů" becomes "pocetkusu".
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.isLetterOrNumber())
            plain.append(c.toLower());
    }
    return plain;
}

Mapping proposed(const QStringList& header)
{
    Mapping mapping;
    // Each field takes the first column its headers name, in the order of its headers: "Cena/Ks"
    // is the price before a plain "Cena" is.
    QStringList columns;
    // Untitled columns stay in the list as empty texts, so that an index here is the column's
    // number in the table.
    for (const QString& title : header)
        columns.append(folded(title));
    for (int field = 0; field < kFieldCount; ++field) {
        for (const QString& known : kHeaders[size_t(field)]) {
            // With the titles "Cena" and "Cena/Ks", "cenaks" is tried first and the price takes
            // column 1. Of two equal titles the first is found.
            const qsizetype column = columns.indexOf(known);
            if (column >= 0 &&
                !std::count(mapping.columns.begin(), mapping.columns.end(), column)) {
                mapping.columns[size_t(field)] = int(column);
                break;
            }
        }
    }
    return mapping;
}

QString toText(const Mapping& mapping)
{
    QStringList parts;
    for (const int column : mapping.columns)
        parts.append(QString::number(column));
    // The kind last: its name may hold ";".
    parts << mapping.fixedSide << mapping.fixedKind;
    return parts.join(QLatin1Char(';'));
}

std::optional<Mapping> fromText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(';'));
    // Eight column numbers, the side and the kind make at least ten parts; more come from a kind
    // with ";" in its name, joined again below.
    if (parts.size() < kFieldCount + 2)
        return std::nullopt;
    Mapping mapping;
    for (int field = 0; field < kFieldCount; ++field) {
        bool ok = false;
        mapping.columns[size_t(field)] = parts[field].toInt(&ok);
        if (!ok || mapping.columns[size_t(field)] < kNone)
            return std::nullopt;
    }
    mapping.fixedSide = parts[kFieldCount];
    mapping.fixedKind = parts.mid(kFieldCount + 1).join(QLatin1Char(';'));
    return mapping;
}

} // namespace TableColumns
