#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// Which column of a table holds each field of a record. A column is proposed for a field by its
// header, whatever its case and diacritics ("Cena/Ks", "cena za kus"); the user chooses the rest,
// or fixes the kind and the side for the whole table.
namespace TableColumns {

enum class Field { Date, Pieces, Price, Total, Identification, Note, Kind, Side };
inline constexpr int kFieldCount = 8;
inline constexpr int kNone = -1;

struct Mapping {
    // The column of each field, kNone where the table has none.
    std::array<int, kFieldCount> columns{kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    // The kind and the side ("N", "P") of every row, where no column holds them.
    QString fixedKind = {};
    QString fixedSide = {};

    int& operator[](Field field) { return columns[size_t(field)]; }
    int operator[](Field field) const { return columns[size_t(field)]; }
    // Whether each row gets what a record needs: a date, pieces, a price, a kind and a side.
    bool isComplete() const;
    // The fields a record needs that neither a column nor a fixed value gives.
    QList<Field> missing() const;
    bool operator==(const Mapping&) const = default;
};

// A text as headers are compared: small letters without diacritics, only letters and digits.
QString folded(const QString& text);
// The columns that the headers propose, each column for one field at most.
Mapping proposed(const QStringList& header);

// A mapping as the settings keep it ("0;1;2;-1;…;side;kind") and back; none from a text that
// holds no mapping.
QString toText(const Mapping& mapping);
std::optional<Mapping> fromText(const QString& text);

} // namespace TableColumns
