#include "core/AppError.h"

#include <atomic>
#include <utility>

namespace {

std::atomic<FailureWords::DbErrorWords> installedWords{nullptr};

std::string technical(DbError::Kind kind, const QString& file, int code, const QString& words)
{
    return QStringLiteral("database failure %1 (SQLite %2) on %3: %4")
        .arg(int(kind))
        .arg(code)
        .arg(file, words)
        .toStdString();
}

} // namespace

DbError::DbError(Kind kind, QString file, QString engineWords, int code, QString subject)
    : AppError(Facts{}, technical(kind, file, code, engineWords))
    , m_kind(kind)
    , m_file(std::move(file))
    , m_engineWords(std::move(engineWords))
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
    if (const FailureWords::DbErrorWords words = installedWords.load())
        return words(*this);
    return QString::fromStdString(what());
}

void FailureWords::install(DbErrorWords words)
{
    installedWords = words;
}
