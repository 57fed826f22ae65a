#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

// A cell of a spreadsheet as its file holds it: a text, a number or a day. A formula is its value
// as the file keeps it, never worked out again.
struct SheetCell {
    enum class Type { Empty, Text, Number, Date };
    Type type = Type::Empty;
    QString text = {};
    double number = 0;
    QDate date = {};

    static SheetCell ofText(QString text)
    {
        return text.isEmpty() ? SheetCell{} : SheetCell{Type::Text, std::move(text)};
    }
    static SheetCell ofNumber(double number) { return {Type::Number, {}, number}; }
    static SheetCell ofDate(QDate date) { return {Type::Date, {}, 0, date}; }
    bool isEmpty() const { return type == Type::Empty; }
};

using SheetRow = QList<SheetCell>;
// Hands each row that holds a cell to the sink with its line in the sheet, from 1; the sink
// answers false to stop the reading.
using SheetRowSink = std::function<bool(int line, const SheetRow& row)>;
