#pragma once

#include "core/IniFile.h"

#include <QStringList>

// The program's settings in data.ini, each under the one name the file has always used: the
// animal kinds (section DruhyZ), the years that hold records (Rocniky) and the first-run marker
// (View/ex). Every call reads or writes the file itself.
class Settings {
public:
    explicit Settings(QString iniPath);

    // The kind names in the order they were added.
    QStringList kinds() const;
    // Throws SettingsError when the file cannot be written.
    void addKind(const QString& kindName);
    // A key that cannot be deleted stays in the file; nothing is reported.
    void removeKind(const QString& kindName);
    // Puts a kind back at its position in the kind list; throws SettingsError.
    void insertKind(const QString& kindName, qsizetype position);
    // Replaces the whole settings file, as restoring a backup does; throws SettingsError.
    void replaceFile(const QByteArray& bytes) { m_file.replaceContents(bytes); }
    const QString& filePath() const { return m_file.path(); }

    // The years in the order of first use.
    QStringList years() const;
    // Adds a year that is not listed yet; throws SettingsError when the file cannot be written.
    void addYear(const QString& year);

    // Holds the settings file's inter-process lock for changes that span the settings and the
    // database, so that no other instance sees them half-done.
    IniFile::Lock lock() { return IniFile::Lock(m_file); }
    // Removes what writes killed half-way left behind.
    void removeLeftovers() { m_file.removeLeftovers(); }

    // Whether the first run, which asks for the kinds, is over.
    bool firstRunDone() const;
    // Writes the marker unless it is set; throws SettingsError when the file cannot be written.
    void markFirstRunDone();

private:
    IniFile m_file;
};
