#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The text of an INI file as lines: decoding the bytes of a file and encoding lines for one,
// and reading sections and keys out of the lines. Section and key names are compared without
// regard to the case of a to z, and blanks around them are not part of them.
namespace IniText {

// The lines of a file: UTF-8 when it begins with a byte order mark (dropped) or is valid UTF-8
// holding letters beyond ASCII, as an editor may save it; otherwise Windows-1250.
QStringList decode(const QByteArray& bytes);
// The bytes of a file in Windows-1250 with CR LF line ends; none when a character cannot be
// written in that code page.
std::optional<QByteArray> encode(const QStringList& lines);

// Where a section's lines lie: its header, and the line after its last one; -1 when missing.
struct SectionSpan {
    qsizetype header = -1;
    qsizetype end = -1;
};
SectionSpan findSection(const QStringList& lines, const QString& section);
// The line of a key within a section; -1 when missing.
qsizetype findKey(const QStringList& lines, const SectionSpan& span, const QString& key);
// The key name of a key line; none for blank lines and comments.
std::optional<QString> keyName(QStringView line);
// The value of a key line, without blanks around it or the quotes that enclose it.
QString keyValue(QStringView line);
// The key names of a section in file order.
QStringList keys(const QStringList& lines, const QString& section);

} // namespace IniText
