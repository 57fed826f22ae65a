// mdbtools 1.0.0 wraps glib.h in extern "C", which C++ refuses: glib comes first.
#include <glib.h>

#include "core/AppError.h"
#include "core/OnDemandLibrary.h"
#include "data/JetSource.h"

#include <QDir>
#include <QFile>
#include <mdbtools.h>
#include <vector>

namespace {

// Being noreturn, it lets callers go on without a return value or a further check after a failed
// condition.
[[noreturn]] void failToRead(const QString& path, const QString& why)
{
    // The two-argument arg fills both places in one pass, so a %1 or %2 within the path is not
    // replaced in turn.
    throw AppError(QStringLiteral("Databázi Jet %1 nelze přečíst: %2")
                       .arg(QDir::toNativeSeparators(path), why));
}

// The functions of mdbtools that a Jet file is read with, taken from the library when the first
// file is opened.
struct Mdbtools {
    // Each pointer takes its type from the declaration in mdbtools.h, so calls through this struct
    // are checked against the header like direct calls.
    decltype(&::mdb_open) mdb_open;
    decltype(&::mdb_close) mdb_close;
    decltype(&::mdb_read_catalog) mdb_read_catalog;
    decltype(&::mdb_is_user_table) mdb_is_user_table;
    decltype(&::mdb_read_table_by_name) mdb_read_table_by_name;
    decltype(&::mdb_read_columns) mdb_read_columns;
    decltype(&::mdb_free_tabledef) mdb_free_tabledef;
    decltype(&::mdb_bind_column) mdb_bind_column;
    decltype(&::mdb_rewind_table) mdb_rewind_table;
    decltype(&::mdb_fetch_row) mdb_fetch_row;
};

const Mdbtools& mdbtools()
{
    // Loaded once; a library that could not be loaded is tried again by the next opening.
    static const Mdbtools loaded = [] {
        OnDemandLibrary library(QStringLiteral(STADOVAR_MDB_LIBRARY),
                                QStringLiteral("Převod databáze Jet"));
        Mdbtools functions{};
        ON_DEMAND_RESOLVE(library, functions, mdb_open);
        ON_DEMAND_RESOLVE(library, functions, mdb_close);
        ON_DEMAND_RESOLVE(library, functions, mdb_read_catalog);
        ON_DEMAND_RESOLVE(library, functions, mdb_is_user_table);
        ON_DEMAND_RESOLVE(library, functions, mdb_read_table_by_name);
        ON_DEMAND_RESOLVE(library, functions, mdb_read_columns);
        ON_DEMAND_RESOLVE(library, functions, mdb_free_tabledef);
        ON_DEMAND_RESOLVE(library, functions, mdb_bind_column);
        ON_DEMAND_RESOLVE(library, functions, mdb_rewind_table);
        ON_DEMAND_RESOLVE(library, functions, mdb_fetch_row);
        return functions;
    }();
    return loaded;
}

} // namespace

// Keeps the mdbtools types out of JetSource.h, so that its users need neither that header nor
// glib.
struct JetFile::Handle {
    MdbHandle* mdb = nullptr;
};

JetFile::Kind JetFile::kindOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened counts as NotJet; no error is raised here.
    if (!file.open(QIODevice::ReadOnly))
        return Kind::NotJet;
    const QByteArray header = file.read(32);
    // The format name takes the 15 bytes after the first four. A shorter file gives a shorter
    // slice, which equals neither name.
    if (header.mid(4, 15) == "Standard Jet DB")
        return Kind::Jet;
    if (header.mid(4, 15) == "Standard ACE DB")
        return Kind::Access2007;
    return Kind::NotJet;
}

JetFile::JetFile(const QString& path)
    : m_path(path)
{
    // The library is loaded before anything is held that a failure to load it would leave.
    mdbtools();
    m_handle = new Handle;
    // The destructor does not run when a constructor throws, so this closes and frees what is held
    // so far. The database is closed before the struct that points to it is deleted.
    const auto fail = [this](const QString& why) {
        if (m_handle->mdb)
            mdbtools().mdb_close(m_handle->mdb);
        delete m_handle;
        failToRead(m_path, why);
    };
    // Only Access 2007 files are told apart here; a NotJet file goes on to mdb_open and gets the
    // general message when that fails.
    if (kindOf(path) == Kind::Access2007)
        fail(QStringLiteral("je to soubor Access 2007 a novějších (.accdb), který program neumí "
                            "číst."));
    // Text of Jet 3 files is in the code page of the Windows that wrote them.
    qputenv("MDB_JET3_CHARSET", "CP1250");
    // The environment variable holds for the whole process and is set before the open. The encoded
    // path is a temporary that lives until the call returns.
    m_handle->mdb = mdbtools().mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    // The null test comes first, so the catalog is not read through a missing handle. The catalog
    // read here is what tables() walks later.
    if (!m_handle->mdb || !mdbtools().mdb_read_catalog(m_handle->mdb, MDB_TABLE))
        fail(QStringLiteral("soubor je poškozený nebo neúplný."));
}

JetFile::~JetFile()
{
    if (m_handle->mdb)
        mdbtools().mdb_close(m_handle->mdb);
    delete m_handle;
}

QStringList JetFile::tables()
{
    QStringList names;
    for (guint i = 0; i < m_handle->mdb->num_catalog; ++i) {
        // The entry belongs to the handle and its name is copied into a QString. The cast below is
        // needed because mdb_is_user_table takes a pointer to non-const.
        const auto* entry =
            static_cast<MdbCatalogEntry*>(g_ptr_array_index(m_handle->mdb->catalog, i));
        const QString name = QString::fromUtf8(entry->object_name);
        if (mdbtools().mdb_is_user_table(const_cast<MdbCatalogEntry*>(entry)))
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
        m_table = mdbtools().mdb_read_table_by_name(mdb, name.toUtf8().data(), MDB_TABLE);
        // The definition alone does not hold the columns; they are read here so that columns() and
        // readRows() can use them at once.
        if (!m_table || !mdbtools().mdb_read_columns(m_table))
            failToRead(path, QStringLiteral("tabulku %1 nelze otevřít.").arg(name));
    }
    ~OpenTable() { mdbtools().mdb_free_tabledef(m_table); }
    // A copy would free the same table definition a second time.
    OpenTable(const OpenTable&) = delete;
    OpenTable& operator=(const OpenTable&) = delete;
    MdbTableDef* get() const { return m_table; }

private:
    MdbTableDef* m_table = nullptr;
};

} // namespace

QStringList JetFile::columns(const QString& table)
{
    const OpenTable open(m_handle->mdb, m_path, table);
    QStringList names;
    // The names are copied before the table closes at the end of this method, as the column
    // structs go with it.
    for (guint i = 0; i < open.get()->num_cols; ++i)
        names.append(QString::fromUtf8(
            static_cast<MdbColumn*>(g_ptr_array_index(open.get()->columns, i))->name));
    return names;
}

qint64 JetFile::rowCount(const QString& table)
{
    const OpenTable open(m_handle->mdb, m_path, table);
    // The number comes from the table's definition; no row is fetched for it.
    return open.get()->num_rows;
}

void JetFile::readRows(const QString& table, const std::function<void(const QStringList&)>& reader)
{
    const OpenTable open(m_handle->mdb, m_path, table);
    MdbTableDef* def = open.get();
    const int columnCount = int(def->num_cols);
    // The library keeps the addresses of these buffers and lengths once they are bound, so neither
    // vector may be resized until the last row is fetched.
    std::vector<std::vector<char>> values(size_t(columnCount), std::vector<char>(MDB_BIND_SIZE));
    std::vector<int> lengths(static_cast<size_t>(columnCount));
    // mdbtools numbers columns from 1, the vectors from 0.
    for (int i = 0; i < columnCount; ++i)
        mdbtools().mdb_bind_column(def, i + 1, values[size_t(i)].data(), &lengths[size_t(i)]);
    mdbtools().mdb_rewind_table(def);
    QStringList row;
    // Each fetch overwrites the bound buffers, so the values are copied out before the next one.
    // Lengths of 3 and 0 give a text and a null QString; an empty text therefore reads like a
    // missing value.
    while (mdbtools().mdb_fetch_row(def)) {
        row.clear();
        for (int i = 0; i < columnCount; ++i) {
            // A missing value has no length; a bound value is text, ended by a zero.
            row.append(lengths[size_t(i)] > 0 ? QString::fromUtf8(values[size_t(i)].data())
                                              : QString());
        }
        // The list is refilled for the next row, so a reader that keeps it needs a copy. If the
        // reader throws, the table is still closed by its owner.
        reader(row);
    }
}
