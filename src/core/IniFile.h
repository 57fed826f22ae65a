#pragma once

#include <QString>
#include <QStringList>

// The settings file in the Windows INI format: sections in square brackets, key=value lines.
// Every operation reads or writes the file itself, so two objects on one file always agree.
// Section and key names are compared without regard to the case of a to z; the file is kept in
// the Windows-1250 code page, and a write replaces it whole or not at all.
class IniFile {
public:
    explicit IniFile(QString path);

    // The key's value; the default when the file, the section or the key is missing.
    QString readValue(const QString& section, const QString& key,
                      const QString& defaultValue) const;
    // The key names of a section in file order; empty when the file or section is missing.
    QStringList readKeys(const QString& section) const;
    // Replaces the key's value in its own line, appends a new key at the end of its section and a
    // new section at the end of the file. Throws SettingsError when the file cannot be written.
    void writeValue(const QString& section, const QString& key, const QString& value);
    // Removes the key's line. Reports nothing, also when the file cannot be written.
    void deleteKey(const QString& section, const QString& key);

private:
    QStringList readLines() const;
    void writeLines(const QStringList& lines) const;

    QString m_path;
};
