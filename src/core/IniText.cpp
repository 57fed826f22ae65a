/*
 * Turns the bytes of an INI file into lines and back, and finds sections and keys by scanning
 * those lines. A lookup runs findSection first and hands its span to findKey, whose index leads to
 * the line that keyValue reads. Nothing is kept between calls, so a span holds only until lines
 * are inserted or removed.
 */
#include "core/IniText.h"

#include "core/LegacyText.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace IniText {

namespace {

// Letters beyond a to z pass unchanged, so Č and č remain different names.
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

// Text after the closing bracket is ignored, and a missing bracket takes the rest of the line: "[
// A ] x" and "[A" both give A.
std::optional<QStringView> sectionHeader(QStringView line)
{
    line = line.trimmed();
    if (!line.startsWith(u'['))
        return std::nullopt;
    line = line.mid(1);
    const qsizetype close = line.indexOf(u']');
    return (close < 0 ? line : line.left(close)).trimmed();
}

} // namespace

QStringList decode(const QByteArray& bytes)
{
    QStringList lines = decodeUtf8OrWindows1250(bytes).split(QLatin1Char('\n'));
    // A final line end leaves an empty piece after the split, which is no line of the file.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

std::optional<QByteArray> encode(const QStringList& lines)
{
    QStringEncoder encoder("windows-1250");
    const QByteArray bytes =
        encoder.encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

SectionSpan findSection(const QStringList& lines, const QString& section)
{
    SectionSpan span;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto header = sectionHeader(lines[i]);
        if (!header)
            continue;
        // This test comes before the name comparison, so the first matching section ends at the
        // next header, even one of the same name.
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
    for (qsizetype i = span.header + 1; span.header >= 0 && i < span.end; ++i) {
        const auto name = keyName(lines[i]);
        if (name && sameName(*name, key))
            return i;
    }
    return -1;
}

std::optional<QString> keyName(QStringView line)
{
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(u';'))
        return std::nullopt;
    // A line without an equals sign is a key too, named by the whole line; keyValue gives it an
    // empty value.
    const qsizetype equals = line.indexOf(u'=');
    return (equals < 0 ? line : line.left(equals)).trimmed().toString();
}

QString keyValue(QStringView line)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return {};
    QStringView value = line.mid(equals + 1).trimmed();
    // The size check keeps a lone quote, which is both first and last character, from being
    // stripped.
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
        value = value.mid(1, value.size() - 2);
    return value.toString();
}

QStringList keys(const QStringList& lines, const QString& section)
{
    const SectionSpan span = findSection(lines, section);
    QStringList names;
    for (qsizetype i = span.header + 1; span.header >= 0 && i < span.end; ++i) {
        if (const auto name = keyName(lines[i]))
            names.append(*name);
    }
    return names;
}

} // namespace IniText
