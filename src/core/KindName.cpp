#include "core/KindName.h"

#include "core/IniText.h"

#include <QStringEncoder>

namespace KindName {

QString capitals(const QString& name)
{
    return name.toUpper();
}

bool isReserved(const QString& name)
{
    // The database folds only a to z.
    QString folded = name;
    for (QChar& c : folded) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return folded == QLatin1String("material") || folded == QLatin1String("adresar") ||
           folded.startsWith(QLatin1String("sqlite_"));
}

std::optional<Failure> refusal(const QString& name)
{
    using Kind = Failure::Kind;
    if (name.size() > kMaxLength)
        return Failure(Kind::KindNameTooLong, {name, QString::number(kMaxLength)});
    // The settings file trims every kind of white space around a key, so such a name would not
    // read back as the key it was written as.
    if (!name.isEmpty() && (name.front().isSpace() || name.back().isSpace()))
        return Failure(Kind::KindNameBlankEnds, {name});
    if (name.startsWith(QLatin1Char(';')))
        return Failure(Kind::KindNameStartsWithSemicolon, {name});
    for (const QChar c : name) {
        if (c == QLatin1Char('=') || c == QLatin1Char('[') || c == QLatin1Char(']'))
            return Failure(Kind::KindNameHasCharacter, {name, QString(c)});
        if (c.category() == QChar::Other_Control)
            return Failure(Kind::KindNameHasControl, {name});
    }
    for (qsizetype i = 0; i < name.size(); ++i) {
        const qsizetype length = name[i].isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
        QStringEncoder encoder("windows-1250");
        const QByteArray encoded = encoder.encode(QStringView(name).mid(i, length));
        if (encoder.hasError() || encoded.isEmpty())
            return Failure(Kind::KindNameNotStorable, {name, name.mid(i, length)});
        i += length - 1;
    }
    // The settings file is read as UTF-8 when the whole of it is valid UTF-8, as an editor may
    // save it. A name whose Windows-1250 bytes happen to be valid UTF-8 as well would read back
    // as other letters once no other name in the file rules that out.
    const QStringList keyLine{name + QLatin1Char('=')};
    const auto bytes = IniText::encode(keyLine);
    if (!bytes || IniText::decode(*bytes) != keyLine)
        return Failure(Kind::KindNameNotReadBack, {name});
    return std::nullopt;
}

} // namespace KindName
