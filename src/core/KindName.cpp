#include "core/KindName.h"

#include <QStringEncoder>

namespace KindName {

QString capitals(const QString& name)
{
    return name.toUpper();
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
    return {};
}

} // namespace KindName
