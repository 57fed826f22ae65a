#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// What a backup is, written beside its files when it is made (manifest.json): when and why it was
// made, what it holds, and a SHA-256 of each file, so that the list of backups is read without
// opening them and a restore can tell a copy that changed since.
struct BackupManifest {
    enum class Reason {
        // A backup of an earlier version, which wrote no manifest.
        Unknown,
        AtStart,
        AtClose,
        ByHand,
        BeforeRestore,
        BeforeKindRemoval,
        BeforeConversion,
        BeforeTableImport,
        BeforeMerge,
    };

    Reason reason = Reason::Unknown;
    // The kind about to be removed, for BeforeKindRemoval.
    QString kind;
    QDateTime taken;
    qint64 kinds = 0;
    qint64 records = 0;
    qint64 material = 0;
    qint64 contacts = 0;
    // Hexadecimal SHA-256 of data.mdb and data.ini.
    QByteArray databaseSha256;
    QByteArray settingsSha256;

    bool operator==(const BackupManifest&) const = default;

    // The same state of the ledger: both files byte for byte.
    bool sameStateAs(const BackupManifest& other) const
    {
        return databaseSha256 == other.databaseSha256 && settingsSha256 == other.settingsSha256;
    }

    QByteArray toJson() const;
    // None for a text that is no manifest.
    static std::optional<BackupManifest> fromJson(const QByteArray& json);
    // The hexadecimal SHA-256 of a file; empty when it cannot be read.
    static QByteArray sha256Of(const QString& path);
    // The same of a database's pages, without the counters of its writes in its header: a
    // database replaced page by page by a copy gives the copy's, and a copy of it its own.
    static QByteArray pagesSha256Of(const QString& databasePath);
};
