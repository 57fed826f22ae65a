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

QString refusal(const QString& name)
{
    if (name.size() > kMaxLength)
        return QStringLiteral("Název druhu může mít nejvýše %1 znaků.").arg(kMaxLength);
    // The settings file trims every kind of white space around a key, so such a name would not
    // read back as the key it was written as.
    if (!name.isEmpty() && (name.front().isSpace() || name.back().isSpace()))
        return QStringLiteral("Název druhu nesmí začínat ani končit mezerou.");
    if (name.startsWith(QLatin1Char(';')))
        return QStringLiteral("Název druhu nesmí začínat znakem \";\".");
    for (const QChar c : name) {
        if (c == QLatin1Char('=') || c == QLatin1Char('[') || c == QLatin1Char(']'))
            return QStringLiteral("Název druhu nesmí obsahovat znak \"%1\".").arg(c);
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("Název druhu nesmí obsahovat řídicí znaky.");
    }
    for (qsizetype i = 0; i < name.size(); ++i) {
        const qsizetype length = name[i].isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
        QStringEncoder encoder("windows-1250");
        const QByteArray encoded = encoder.encode(QStringView(name).mid(i, length));
        if (encoder.hasError() || encoded.isEmpty())
            return QStringLiteral("Název druhu obsahuje znak \"%1\", který nelze uložit do "
                                  "souboru nastavení.")
                .arg(name.mid(i, length));
        i += length - 1;
    }
    // The settings file is read as UTF-8 when the whole of it is valid UTF-8, as an editor may
    // save it. A name whose Windows-1250 bytes happen to be valid UTF-8 as well would read back
    // as other letters once no other name in the file rules that out.
    const QStringList keyLine{name + QLatin1Char('=')};
    const auto bytes = IniText::encode(keyLine);
    if (!bytes || IniText::decode(*bytes) != keyLine)
        return QStringLiteral("Tento název druhu by se ze souboru nastavení nenačetl stejně.");
    return {};
}

} // namespace KindName
