#include "io/ZipEntries.h"

#include "core/AppError.h"

#include <QFile>
#include <QIODevice>
#include <QXmlStreamReader>
#include <archive.h>
#include <archive_entry.h>
#include <memory>

namespace {

struct ArchiveClose {
    void operator()(archive* zip) const { archive_read_free(zip); }
};
using Archive = std::unique_ptr<archive, ArchiveClose>;

// The zip opened and read up to the entry of the name; none when it holds no such entry. Throws
// Failure when the file is no zip that can be read.
Archive openAt(const QString& path, const QString& name)
{
    Archive zip(archive_read_new());
    // The seekable reader takes the entries from the zip's directory at its end, as unpackers
    // do: a zip cut short has none.
    archive_read_support_format_zip_seekable(zip.get());
    constexpr size_t kBlock = 64 * 1024;
    if (archive_read_open_filename(zip.get(), QFile::encodeName(path).constData(), kBlock) !=
        ARCHIVE_OK)
        throw Failure(Failure::Kind::ImportTableDamaged, {path});
    const QByteArray wanted = name.toUtf8();
    archive_entry* entry = nullptr;
    for (;;) {
        const int next = archive_read_next_header(zip.get(), &entry);
        if (next == ARCHIVE_EOF)
            return nullptr;
        if (next != ARCHIVE_OK && next != ARCHIVE_WARN)
            throw Failure(Failure::Kind::ImportTableDamaged, {path});
        const char* entryName = archive_entry_pathname_utf8(entry);
        if (!entryName)
            entryName = archive_entry_pathname(entry);
        if (entryName && wanted == entryName)
            return zip;
    }
}

// The entry at which the archive stands, as a device that reads it on as it is read.
class EntryDevice : public QIODevice {
public:
    explicit EntryDevice(archive* zip)
        : m_zip(zip)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    bool failed() const { return m_failed; }

protected:
    qint64 readData(char* data, qint64 size) override
    {
        const la_ssize_t read = archive_read_data(m_zip, data, size_t(size));
        if (read < 0) {
            m_failed = true;
            return -1;
        }
        return read;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    archive* m_zip;
    bool m_failed = false;
};

} // namespace

ZipEntries::ZipEntries(QString path)
    : m_path(std::move(path))
{
    openAt(m_path, QString());
}

bool ZipEntries::contains(const QString& name) const
{
    return openAt(m_path, name) != nullptr;
}

void ZipEntries::read(const QString& name, const std::function<void(QIODevice&)>& reader) const
{
    const Archive zip = openAt(m_path, name);
    if (!zip)
        throw Failure(Failure::Kind::ImportTableDamaged, {m_path});
    EntryDevice entry(zip.get());
    reader(entry);
    // Bytes that do not match their checksum, a stream cut short, or an entry encrypted.
    if (entry.failed())
        throw Failure(Failure::Kind::ImportTableDamaged, {m_path});
}

void ZipEntries::readXml(const QString& name,
                         const std::function<void(QXmlStreamReader&)>& reader) const
{
    read(name, [&](QIODevice& device) {
        QXmlStreamReader xml(&device);
        reader(xml);
        if (xml.hasError())
            throw Failure(Failure::Kind::ImportTableDamaged, {m_path});
    });
}
