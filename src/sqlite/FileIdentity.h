#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Which file a path names: another file renamed into its place is another file.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileIdentity&) const = default;

    // None when nothing is there.
    static std::optional<FileIdentity> of(const QString& path);
};
