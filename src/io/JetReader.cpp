// mdbtools 1.0.0 wraps glib.h in extern "C", which C++ refuses: glib comes first.
#include <glib.h>

#include "core/AppError.h"
#include "io/JetReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <mdbtools.h>
#include <vector>

namespace {

// The facts hold the path first and the table's name second, when there is one. It throws in every
// case, so the code after a call runs only when nothing failed.
[[noreturn]] void failToRead(Failure::Kind why, const QString& path, const QString& table = {})
{
    QStringList facts{QDir::toNativeSeparators(path)};
    if (!table.isEmpty())
        facts.append(table);
    throw Failure(why, facts);
}

} // namespace

struct JetReader::Handle {
    MdbHandle* mdb = nullptr;
};

// The first 32 bytes decide. The Jet and ACE signatures start at byte 4 and are 15 characters
// long, hence mid(4, 15). A shorter file gives a shorter slice and ends as NotJet, as does a file
// that exists but cannot be opened.
JetReader::Kind JetReader::kindOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QFileInfo::exists(path) ? Kind::NotJet : Kind::Missing;
    const QByteArray header = file.read(32);
    if (header.startsWith("SQLite format 3"))
        return Kind::Sqlite;
    if (header.mid(4, 15) == "Standard Jet DB")
        return Kind::Jet;
    if (header.mid(4, 15) == "Standard ACE DB")
        return Kind::Access2007;
    return Kind::NotJet;
}

JetReader::JetReader(const QString& path)
    : m_path(path)
{
    m_handle = new Handle;
    // The destructor does not run when a constructor throws, so this closes the database and
    // deletes the handle itself before it throws.
    const auto fail = [this](Failure::Kind why) {
        if (m_handle->mdb)
            mdb_close(m_handle->mdb);
        delete m_handle;
        failToRead(why, m_path);
    };
    switch (kindOf(path)) {
    case Kind::Missing:
        fail(Failure::Kind::JetMissing);
        break;
    case Kind::Access2007:
        fail(Failure::Kind::JetOfAccess2007);
        break;
    case Kind::Sqlite:
        fail(Failure::Kind::JetIsSqlite);
        break;
    // A file without a known signature still goes on to the library: it is refused as JetDamaged
    // only when the open or the catalog fails.
    case Kind::NotJet:
    case Kind::Jet:
        break;
    }
    // Text of Jet 3 files is in the code page of the Windows that wrote them.
    qputenv("MDB_JET3_CHARSET", "CP1250");
    // The library takes the character set from the environment when it opens a file, so the
    // variable has to be set before this call.
    m_handle->mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!m_handle->mdb || !mdb_read_catalog(m_handle->mdb, MDB_TABLE))
        fail(Failure::Kind::JetDamaged);
}

JetReader::~JetReader()
{
    if (m_handle->mdb)
        mdb_close(m_handle->mdb);
    delete m_handle;
}

QStringList JetReader::tables()
{
    QStringList names;
    for (guint i = 0; i < m_handle->mdb->num_catalog; ++i) {
        const auto* entry =
            static_cast<MdbCatalogEntry*>(g_ptr_array_index(m_handle->mdb->catalog, i));
        const QString name = QString::fromUtf8(entry->object_name);
        // The catalog lists the system tables among the others; they are dropped here.
        if (mdb_is_user_table(const_cast<MdbCatalogEntry*>(entry)))
            names.append(name);
    }
    return names;
}

namespace {

// A table with its columns read, closed when it goes.
class OpenTable {
public:
    OpenTable(MdbHandle* mdb, const QString& path, const QString& name)
    {
        m_table = mdb_read_table_by_name(mdb, name.toUtf8().data(), MDB_TABLE);
        if (!m_table || !mdb_read_columns(m_table))
            failToRead(Failure::Kind::JetTableUnreadable, path, name);
    }
    ~OpenTable() { mdb_free_tabledef(m_table); }
    OpenTable(const OpenTable&) = delete;
    OpenTable& operator=(const OpenTable&) = delete;
    MdbTableDef* get() const { return m_table; }

private:
    MdbTableDef* m_table = nullptr;
};

} // namespace

QStringList JetReader::columns(const QString& table)
{
    // The names come in the order of the table's definition, the same in which readRows hands over
    // the values.
    const OpenTable open(m_handle->mdb, m_path, table);
    QStringList names;
    for (guint i = 0; i < open.get()->num_cols; ++i)
        names.append(QString::fromUtf8(
            static_cast<MdbColumn*>(g_ptr_array_index(open.get()->columns, i))->name));
    return names;
}

qint64 JetReader::rowCount(const QString& table)
{
    const OpenTable open(m_handle->mdb, m_path, table);
    // The number stands in the table's definition, so no row is read for it.
    return open.get()->num_rows;
}

void JetReader::readRows(const QString& table,
                         const std::function<void(const QStringList&)>& reader)
{
    const OpenTable open(m_handle->mdb, m_path, table);
    MdbTableDef* def = open.get();
    const int columnCount = int(def->num_cols);
    // Each fetch writes into these buffers through the pointers bound below, so they get their
    // full size first and must not be resized or moved while rows are read.
    std::vector<std::vector<char>> values(size_t(columnCount), std::vector<char>(MDB_BIND_SIZE));
    std::vector<int> lengths(static_cast<size_t>(columnCount));
    // The library numbers columns from 1 and the vectors from 0: column 1 fills values[0] and
    // lengths[0].
    for (int i = 0; i < columnCount; ++i)
        mdb_bind_column(def, i + 1, values[size_t(i)].data(), &lengths[size_t(i)]);
    mdb_rewind_table(def);
    QStringList row;
    while (mdb_fetch_row(def)) {
        row.clear();
        for (int i = 0; i < columnCount; ++i) {
            // A missing value has no length; a bound value is text, ended by a zero.
            row.append(lengths[size_t(i)] > 0 ? QString::fromUtf8(values[size_t(i)].data())
                                              : QString());
        }
        // The same list is cleared and filled again for the next row, so a reader that keeps a row
        // has to copy it.
        reader(row);
    }
}
