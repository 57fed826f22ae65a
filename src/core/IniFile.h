#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QLockFile;

// The settings file in the Windows INI format: sections in square brackets, key=value lines.
// Every operation reads or writes the file itself, so two objects on one file, in one process or
// in two, always agree: a change reads the file again and writes it back while it holds the
// file's lock (the file's name with ".lock", beside it). Section and key names are compared
// without regard to the case of a to z; the file is written in the Windows-1250 code page and
// read in it or in UTF-8 (IniText), and a write replaces it whole or not at all.
class IniFile {
public:
    explicit IniFile(QString path);
    const QString& path() const { return m_path; }
    ~IniFile();

    // Holds the file's lock from one process for a series of changes that belong together;
    // the changes inside take it again without waiting. Throws SettingsError when another
    // process holds it for too long or the lock cannot be made.
    class Lock {
    public:
        explicit Lock(IniFile& file);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        IniFile& m_file;
    };

    // The key's value; the default when the file, the section or the key is missing.
    QString readValue(const QString& section, const QString& key,
                      const QString& defaultValue) const;
    // The key names of a section in file order; empty when the file or section is missing.
    QStringList readKeys(const QString& section) const;
    // Replaces the key's value in its own line, appends a new key at the end of its section and a
    // new section at the end of the file. Throws SettingsError when the file cannot be written.
    void writeValue(const QString& section, const QString& key, const QString& value);
    // Removes the key's line. Reports nothing when the file cannot be written.
    void deleteKey(const QString& section, const QString& key);
    // Replaces the whole file by these bytes, as one write; throws SettingsError.
    void replaceContents(const QByteArray& bytes);
    // Adds a key at a position among the keys of its section (the end when beyond them);
    // throws SettingsError.
    void insertKey(const QString& section, const QString& key, const QString& value,
                   qsizetype position);
    // Removes what writes killed half-way left behind, when no other process is writing.
    void removeLeftovers();

private:
    // The file's lines; none when it does not exist. Throws SettingsError when it exists but
    // cannot be read.
    QStringList readLines() const;
    void writeLines(const QStringList& lines) const;
    [[noreturn]] void failToWrite() const;
    void lock();
    void unlock();

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    int m_lockDepth = 0;
};
