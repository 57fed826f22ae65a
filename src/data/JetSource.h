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

// A Jet file read through Debian's mdbtools. Text of a Jet 3 file is read as Windows-1250, as the
// program wrote it; a Jet 4 file holds Unicode.
class JetFile final : public JetSource {
public:
    // What the first bytes of a file say it is.
    enum class Kind { NotJet, Jet, Access2007 };
    static Kind kindOf(const QString& path);

    // Opens the file; throws AppError, in Czech, when it cannot be read as a Jet database.
    explicit JetFile(const QString& path);
    ~JetFile() override;
    JetFile(const JetFile&) = delete;
    JetFile& operator=(const JetFile&) = delete;

    QStringList tables() override;
    QStringList columns(const QString& table) override;
    qint64 rowCount(const QString& table) override;
    void readRows(const QString& table,
                  const std::function<void(const QStringList&)>& reader) override;

private:
    struct Handle;
    Handle* m_handle = nullptr;
    QString m_path;
};
