#pragma once

#include <QString>
#include <stdexcept>

// A failure that a handler reports to the user: the guard around every handler shows its message
// in the error box and the application goes on.
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// The database engine refused a statement: the message tells it in Czech; the engine's own words,
// in English, are kept for the code that tells one refusal from another.
class DbError : public AppError {
public:
    explicit DbError(const QString& message, const QString& engineWords = {})
        : AppError(message)
        , m_engineWords(engineWords)
    {
    }
    const QString& engineWords() const { return m_engineWords; }

private:
    QString m_engineWords;
};

// The settings file could not be written.
class SettingsError : public AppError {
public:
    using AppError::AppError;
};

// A text that had to be a number was not one.
class ConversionError : public AppError {
public:
    using AppError::AppError;

    // The failure that names a text which is no whole number, as Qt in Czech words it.
    static ConversionError notAnInteger(const QString& text)
    {
        return ConversionError(QStringLiteral("'%1' není platné celé číslo.").arg(text));
    }
};
