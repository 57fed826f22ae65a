#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Replaces a file's contents whole or not at all: the bytes go to a temporary file beside it
// (the file's name with ".tmp"), which is written, flushed to the disk and then renamed over the
// file. False when any step fails; the old file is then left whole and the temporary file
// removed. One writer at a time: the caller holds the file's lock.
bool writeAtomically(const QString& path, const QByteArray& bytes);

// Gives a new file the mode and owner of the regular file at the path, so a rewrite keeps who may
// read it; nothing for a path that holds no regular file (a new file, or a link to be replaced).
void keepModeOf(int fd, const QString& path);

// Flushes a file or a folder to the disk, so that what is reported done stays done after a
// power cut: a file before it is renamed into place, a folder after a rename in it.
bool flushToDisk(const QString& path);

// The temporary files that writes of this file left behind when they were killed: its own, and
// those of earlier versions (the file's name, a full stop and six random letters and digits).
// Remove them only while no other writer of the file is at work.
QStringList leftoverTemporaries(const QString& path);

// Removes a file, a folder with all it holds, or a symbolic link: a link itself, never what it
// points to, at any depth. False when something stays.
bool removeWithoutFollowing(const QString& path);

// Whether the process of that id has ended: what it named (a temporary file, a lock, a folder
// being made) is a leftover then.
bool processHasEnded(qint64 pid);
