/*
 * Describes one backup as a small JSON object: why and when it was taken, what it counted, and the
 * SHA-256 of its two files. toJson and fromJson share one table of reason words, so a reason is
 * written and read back by the same entry. sha256Of computes the digests in the form that the
 * manifest stores, hexadecimal text, and its empty result on failure is just what fromJson
 * refuses.
 */
#include "data/BackupManifest.h"

#include "core/KindName.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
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
};

} // namespace

QString BackupManifest::reasonText() const
{
    // Without a default branch the compiler can warn when a new reason has no text here. A new
    // reason needs a row in kReasonNames too, or it is not written to the file.
    switch (reason) {
    case Reason::Unknown:
        return QStringLiteral("starší záloha");
    case Reason::AtStart:
        return QStringLiteral("při spuštění");
    case Reason::AtClose:
        return QStringLiteral("při zavření");
    case Reason::ByHand:
        return QStringLiteral("ručně");
    case Reason::BeforeRestore:
        return QStringLiteral("před obnovou");
    case Reason::BeforeKindRemoval:
        return QStringLiteral("před odstraněním druhu %1").arg(KindName::capitals(kind));
    case Reason::BeforeConversion:
        return QStringLiteral("před převodem");
    }
    return {};
}

QByteArray BackupManifest::toJson() const
{
    QJsonObject object;
    // A reason without a row, such as Unknown, leaves the key out.
    for (const auto& [value, name] : kReasonNames) {
        if (value == reason)
            object.insert(QStringLiteral("reason"), QLatin1String(name));
    }
    if (!kind.isEmpty())
        object.insert(QStringLiteral("kind"), kind);
    // ISODate carries whole seconds, so milliseconds are lost on the way through the file.
    object.insert(QStringLiteral("taken"), taken.toString(Qt::ISODate));
    object.insert(QStringLiteral("kinds"), kinds);
    object.insert(QStringLiteral("records"), records);
    object.insert(QStringLiteral("material"), material);
    object.insert(QStringLiteral("contacts"), contacts);
    object.insert(QStringLiteral("sha256 data.mdb"), QString::fromLatin1(databaseSha256));
    object.insert(QStringLiteral("sha256 data.ini"), QString::fromLatin1(settingsSha256));
    return QJsonDocument(object).toJson();
}

// Lenient about everything but the digests: a missing count reads as 0, a missing time as an
// invalid QDateTime. Text that is not a JSON object gives none.
std::optional<BackupManifest> BackupManifest::fromJson(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    BackupManifest manifest;
    const QString reason = object.value(QStringLiteral("reason")).toString();
    // A word that matches no row leaves the reason at its default instead of failing, so a
    // manifest with an unfamiliar reason can still be read.
    for (const auto& [value, name] : kReasonNames) {
        if (reason == QLatin1String(name))
            manifest.reason = value;
    }
    manifest.kind = object.value(QStringLiteral("kind")).toString();
    manifest.taken =
        QDateTime::fromString(object.value(QStringLiteral("taken")).toString(), Qt::ISODate);
    const auto number = [&](const char* key) {
        // Through a double, counts are exact up to 2^53.
        return qint64(object.value(QLatin1String(key)).toDouble());
    };
    manifest.kinds = number("kinds");
    manifest.records = number("records");
    manifest.material = number("material");
    manifest.contacts = number("contacts");
    manifest.databaseSha256 = object.value(QStringLiteral("sha256 data.mdb")).toString().toLatin1();
    manifest.settingsSha256 = object.value(QStringLiteral("sha256 data.ini")).toString().toLatin1();
    // Without both digests the files could not be compared with the manifest, so it counts as none
    // at all.
    if (manifest.databaseSha256.isEmpty() || manifest.settingsSha256.isEmpty())
        return std::nullopt;
    return manifest;
}

// The digest as 64 lowercase hexadecimal digits, or empty when the file cannot be opened or read
// or OpenSSL fails. An empty file still has a digest, so an empty result means failure.
QByteArray BackupManifest::sha256Of(const QString& path)
{
    // OpenSSL's digest uses the processor's SHA instructions: a large ledger is read about as
    // fast as the disk gives it.
    QFile file(path);
    // OpenSSL keeps state for each thread that uses it, freed only when asked: a backup's thread
    // of the pool may still be alive when the program ends.
    const auto threadStateFreed = qScopeGuard([] { OPENSSL_thread_stop(); });
    // Declared after the guard above, so it is destroyed first: the context is freed before the
    // thread's OpenSSL state is.
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                          &EVP_MD_CTX_free);
    if (!context || !file.open(QIODevice::ReadOnly) ||
        !EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr))
        return {};
    constexpr qint64 kBlock = 1 << 20;
    QByteArray block(kBlock, Qt::Uninitialized);
    // Read returns 0 at the end and a negative number on an error. Only the bytes just read are
    // hashed, as the last block is usually short: 2.5 MiB may come as two full blocks and a half.
    for (qint64 read = 0; (read = file.read(block.data(), kBlock)) != 0;) {
        if (read < 0 || !EVP_DigestUpdate(context.get(), block.constData(), size_t(read)))
            return {};
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_DigestFinal_ex(context.get(), digest, &length))
        return {};
    return QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex();
}
