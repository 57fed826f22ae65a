#include "safety/BackupManifest.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <algorithm>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace {

// The reasons as the file names them: stable words, whatever the list calls them.
constexpr std::pair<BackupManifest::Reason, const char*> kReasonNames[] = {
    {BackupManifest::Reason::AtStart, "start"},
    {BackupManifest::Reason::AtClose, "close"},
    {BackupManifest::Reason::ByHand, "by-hand"},
    {BackupManifest::Reason::BeforeRestore, "before-restore"},
    {BackupManifest::Reason::BeforeKindRemoval, "before-kind-removal"},
    {BackupManifest::Reason::BeforeConversion, "before-conversion"},
    {BackupManifest::Reason::BeforeTableImport, "before-table-import"},
    {BackupManifest::Reason::BeforeMerge, "before-merge"},
};

} // namespace

QByteArray BackupManifest::toJson() const
{
    QJsonObject object;
    for (const auto& [value, name] : kReasonNames) {
        if (value == reason)
            object.insert(QStringLiteral("reason"), QLatin1String(name));
    }
    if (!kind.isEmpty())
        object.insert(QStringLiteral("kind"), kind);
    object.insert(QStringLiteral("taken"), taken.toString(Qt::ISODate));
    object.insert(QStringLiteral("kinds"), kinds);
    object.insert(QStringLiteral("records"), records);
    object.insert(QStringLiteral("material"), material);
    object.insert(QStringLiteral("contacts"), contacts);
    object.insert(QStringLiteral("sha256 data.mdb"), QString::fromLatin1(databaseSha256));
    object.insert(QStringLiteral("sha256 data.ini"), QString::fromLatin1(settingsSha256));
    return QJsonDocument(object).toJson();
}

std::optional<BackupManifest> BackupManifest::fromJson(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    BackupManifest manifest;
    const QString reason = object.value(QStringLiteral("reason")).toString();
    for (const auto& [value, name] : kReasonNames) {
        if (reason == QLatin1String(name))
            manifest.reason = value;
    }
    manifest.kind = object.value(QStringLiteral("kind")).toString();
    manifest.taken =
        QDateTime::fromString(object.value(QStringLiteral("taken")).toString(), Qt::ISODate);
    const auto number = [&](const char* key) {
        return qint64(object.value(QLatin1String(key)).toDouble());
    };
    manifest.kinds = number("kinds");
    manifest.records = number("records");
    manifest.material = number("material");
    manifest.contacts = number("contacts");
    manifest.databaseSha256 = object.value(QStringLiteral("sha256 data.mdb")).toString().toLatin1();
    manifest.settingsSha256 = object.value(QStringLiteral("sha256 data.ini")).toString().toLatin1();
    if (manifest.databaseSha256.isEmpty() || manifest.settingsSha256.isEmpty())
        return std::nullopt;
    return manifest;
}

namespace {

quint32 bigEndianAt(const QByteArray& bytes, int at)
{
    quint32 value = 0;
    for (int i = at; i < at + 4; ++i)
        value = (value << 8) | quint8(bytes[i]);
    return value;
}

// The bytes of a database's pages: its header's page count where the header says that count is
// valid, else the whole file. A database shrunk by a copy may keep old pages past its end until
// the file is truncated.
qint64 pagesLength(QFile& file)
{
    const QByteArray header = file.peek(100);
    if (header.size() < 100 || bigEndianAt(header, 24) != bigEndianAt(header, 92))
        return file.size();
    const quint32 sizeField = (quint32(quint8(header[16])) << 8) | quint8(header[17]);
    const qint64 pageSize = sizeField == 1 ? 65536 : sizeField;
    const qint64 pages = bigEndianAt(header, 28);
    return pages > 0 ? std::min(file.size(), pageSize * pages) : file.size();
}

// The SHA-256 of a file, in hexadecimal; empty when it cannot be read. OpenSSL's digest uses the
// processor's SHA instructions: a large ledger is read about as fast as the disk gives it.
QByteArray digestOf(const QString& path, bool onlyPages)
{
    QFile file(path);
    // OpenSSL keeps state for each thread that uses it, freed only when asked: a backup's thread
    // of the pool may still be alive when the program ends.
    const auto threadStateFreed = qScopeGuard([] { OPENSSL_thread_stop(); });
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                          &EVP_MD_CTX_free);
    if (!context || !file.open(QIODevice::ReadOnly) ||
        !EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr))
        return {};
    qint64 left = onlyPages ? pagesLength(file) : file.size();
    constexpr qint64 kBlock = 1 << 20;
    QByteArray block(kBlock, Qt::Uninitialized);
    bool header = onlyPages;
    for (qint64 read = 0; left > 0 && (read = file.read(block.data(), std::min(kBlock, left)));) {
        if (read < 0)
            return {};
        left -= read;
        // SQLite's header counts the writes to the file and to its schema (bytes 24-27, 40-43
        // and 92-95): a copy page by page raises them, the pages stay as they were copied.
        if (std::exchange(header, false) && read >= 100) {
            for (const int counter : {24, 40, 92})
                std::fill_n(block.data() + counter, 4, '\0');
        }
        if (!EVP_DigestUpdate(context.get(), block.constData(), size_t(read)))
            return {};
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_DigestFinal_ex(context.get(), digest, &length))
        return {};
    return QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex();
}

} // namespace

QByteArray BackupManifest::sha256Of(const QString& path)
{
    return digestOf(path, false);
}

QByteArray BackupManifest::pagesSha256Of(const QString& databasePath)
{
    return digestOf(databasePath, true);
}
