#pragma once

#include "io/JetSource.h"

// A Jet file read through Debian's mdbtools. Text of a Jet 3 file is read as Windows-1250, as the
// program wrote it; a Jet 4 file holds Unicode.
class JetReader final : public JetSource {
public:
    // What the first bytes of a file say it is.
    enum class Kind { Missing, NotJet, Sqlite, Jet, Access2007 };
    static Kind kindOf(const QString& path);

    // Opens the file; throws AppError, in Czech, when it cannot be read as a Jet database.
    explicit JetReader(const QString& path);
    ~JetReader() override;
    JetReader(const JetReader&) = delete;
    JetReader& operator=(const JetReader&) = delete;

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
