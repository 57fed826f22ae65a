/*
 * Gives each failure two texts: a technical one, fixed in what() at construction, and the user's
 * words, which message() asks of the installed function at each call, so words installed later
 * also serve failures made earlier.
 */
#include "core/AppError.h"

#include <atomic>
#include <utility>

namespace {

std::atomic<FailureWords::Words> installedWords{nullptr};

std::string technical(DbError::Kind kind, const QString& file, int code, const QString& words)
{
    // The file and the engine's words go in with one arg() call, so a file named "a%4.db" keeps
    // its "%4" instead of having it replaced.
    return QStringLiteral("database failure %1 (SQLite %2) on %3: %4")
        .arg(int(kind))
        .arg(code)
        .arg(file, words)
        .toStdString();
}

// The words of the program's top, else the technical text.
QString wordsOf(const AppError& failure)
{
    if (const FailureWords::Words words = installedWords.load())
        return words(failure);
    return QString::fromStdString(failure.what());
}

} // namespace

// The base class is initialised first, so technical() reads the file before it is moved into
// m_file.
DbError::DbError(Kind kind, QString file, QString engineWords, int code, QString subject)
    : AppError(Facts{}, technical(kind, file, code, engineWords))
    , m_kind(kind)
    , m_file(std::move(file))
    , m_code(code)
    , m_subject(std::move(subject))
{
}

DbError DbError::ofKind(const QString& kindName) const
{
    DbError named = *this;
    named.m_kindName = kindName;
    return named;
}

QString DbError::message() const
{
    return wordsOf(*this);
}

Failure::Failure(Kind kind, QStringList facts)
    : AppError(Facts{}, QStringLiteral("failure %1: %2")
                            .arg(int(kind))
                            .arg(facts.join(QStringLiteral(" | ")))
                            .toStdString())
    , m_kind(kind)
    , m_facts(std::move(facts))
{
}

QString Failure::message() const
{
    return wordsOf(*this);
}

void FailureWords::install(Words words)
{
    installedWords = words;
}
