#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// A database in the Jet (Access) format, as an import reads it: its tables, their columns and
// their rows, every value as text.
class JetSource {
public:
    virtual ~JetSource() = default;
    // The user tables, in the file's order.
    virtual QStringList tables() = 0;
    virtual QStringList columns(const QString& table) = 0;
    virtual qint64 rowCount(const QString& table) = 0;
    // Hands every row of a table, its values in column order, to the reader, which must not read
    // the source meanwhile.
    virtual void readRows(const QString& table,
                          const std::function<void(const QStringList&)>& reader) = 0;
};
