#include "core/IniFile.h"

#include "core/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>

namespace {

constexpr const char* kCodePage = "windows-1250";

char16_t foldAscii(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c;
}

bool sameName(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (foldAscii(a[i].unicode()) != foldAscii(b[i].unicode()))
            return false;
    }
    return true;
}

std::optional<QStringView> sectionHeader(QStringView line)
{
    line = line.trimmed();
    if (!line.startsWith(u'['))
        return std::nullopt;
    line = line.mid(1);
    const qsizetype close = line.indexOf(u']');
    return (close < 0 ? line : line.left(close)).trimmed();
}

// The key name of a key line; none for blank lines and comments.
std::optional<QStringView> keyName(QStringView line)
{
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(u';'))
        return std::nullopt;
    const qsizetype equals = line.indexOf(u'=');
    return (equals < 0 ? line : line.left(equals)).trimmed();
}

QString keyValue(QStringView line)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return {};
    QStringView value = line.mid(equals + 1).trimmed();
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
        value = value.mid(1, value.size() - 2);
    return value.toString();
}

// Where a section's lines lie: its header, and the line after its last one.
struct SectionSpan {
    qsizetype header = -1;
    qsizetype end = -1;
};

SectionSpan findSection(const QStringList& lines, const QString& section)
{
    SectionSpan span;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto header = sectionHeader(lines[i]);
        if (!header)
            continue;
        if (span.header >= 0) {
            span.end = i;
            return span;
        }
        if (sameName(*header, section))
            span.header = i;
    }
    if (span.header >= 0)
        span.end = lines.size();
    return span;
}

qsizetype findKey(const QStringList& lines, const SectionSpan& span, const QString& key)
{
    for (qsizetype i = span.header + 1; i < span.end; ++i) {
        const auto name = keyName(lines[i]);
        if (name && sameName(*name, key))
            return i;
    }
    return -1;
}

} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

QString IniFile::readValue(const QString& section, const QString& key,
                           const QString& defaultValue) const
{
    const QStringList lines = readLines();
    const SectionSpan span = findSection(lines, section);
    if (span.header < 0)
        return defaultValue;
    const qsizetype line = findKey(lines, span, key);
    return line < 0 ? defaultValue : keyValue(lines[line]);
}

QStringList IniFile::readKeys(const QString& section) const
{
    const QStringList lines = readLines();
    const SectionSpan span = findSection(lines, section);
    QStringList keys;
    for (qsizetype i = span.header + 1; span.header >= 0 && i < span.end; ++i) {
        if (const auto name = keyName(lines[i]))
            keys.append(name->toString());
    }
    return keys;
}

void IniFile::writeValue(const QString& section, const QString& key, const QString& value)
{
    QStringList lines = readLines();
    const SectionSpan span = findSection(lines, section);
    if (span.header < 0) {
        lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lines.append(key + QLatin1Char('=') + value);
    } else if (const qsizetype line = findKey(lines, span, key); line >= 0) {
        lines[line] = keyName(lines[line])->toString() + QLatin1Char('=') + value;
    } else {
        qsizetype last = span.header;
        for (qsizetype i = span.header + 1; i < span.end; ++i) {
            if (keyName(lines[i]))
                last = i;
        }
        lines.insert(last + 1, key + QLatin1Char('=') + value);
    }
    writeLines(lines);
}

void IniFile::deleteKey(const QString& section, const QString& key)
{
    QStringList lines = readLines();
    const SectionSpan span = findSection(lines, section);
    if (span.header < 0)
        return;
    const qsizetype line = findKey(lines, span, key);
    if (line < 0)
        return;
    lines.removeAt(line);
    try {
        writeLines(lines);
    } catch (const SettingsError&) {
        // A key that cannot be deleted stays in the file; the caller goes on regardless.
    }
}

QStringList IniFile::readLines() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder decoder(kCodePage);
    const QString text = decoder.decode(file.readAll());
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

void IniFile::writeLines(const QStringList& lines) const
{
    const QString failure = QStringLiteral("Unable to write to ") +
                            QDir::toNativeSeparators(QFileInfo(m_path).absoluteFilePath());
    QStringEncoder encoder(kCodePage);
    const QByteArray bytes =
        encoder.encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    if (encoder.hasError())
        throw SettingsError(failure);
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw SettingsError(failure);
}
