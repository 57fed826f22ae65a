#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh, empty program folder for one test, which is also the home of the user while it lasts.
class ProgramFolder {
public:
    ProgramFolder();

    // The folder with a path separator at its end.
    QString path() const { return m_dir.path() + QLatin1Char('/'); }
    QString file(const QString& name) const { return path() + name; }
    QString iniPath() const { return file(QStringLiteral("data.ini")); }

    // Writes a file of the folder (a path below it), whole.
    void writeFile(const QString& name, const QByteArray& bytes) const;
    void writeIni(const QByteArray& bytes) const { writeFile(QStringLiteral("data.ini"), bytes); }
    QByteArray iniBytes() const;

private:
    QTemporaryDir m_dir;
    // The user's runtime folder (XDG_RUNTIME_DIR), apart from the home, as a session has it.
    QTemporaryDir m_runtime;
};
