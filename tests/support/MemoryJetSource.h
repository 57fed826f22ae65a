#pragma once

#include "io/JetSource.h"

#include <QList>
#include <QMap>
#include <QStringList>

// A Jet database held in memory, as an import reads it: tables in their order, each with its
// columns and rows; a table may claim another count of rows than it holds.
class MemorySource final : public JetSource {
public:
    struct Table {
        QStringList columns;
        QList<QStringList> rows;
        qint64 claimedCount = -1;
    };
    QMap<QString, Table> tablesByName;
    QStringList order;

    void add(const QString& name, const Table& table)
    {
        order.append(name);
        tablesByName[name] = table;
    }
    QStringList tables() override { return order; }
    QStringList columns(const QString& table) override { return tablesByName[table].columns; }
    qint64 rowCount(const QString& table) override
    {
        const Table& held = tablesByName[table];
        return held.claimedCount >= 0 ? held.claimedCount : held.rows.size();
    }
    void readRows(const QString& table,
                  const std::function<void(const QStringList&)>& reader) override
    {
        for (const QStringList& row : tablesByName[table].rows)
            reader(row);
    }
};
