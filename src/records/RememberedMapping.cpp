#include "records/RememberedMapping.h"

#include "widgets/UserSettings.h"

#include <QCryptographicHash>

namespace RememberedMapping {

namespace {

// A header's key: its titles as they stand, hashed into a name any settings file takes.
QString keyOf(const QStringList& header)
{
    const QByteArray titles = header.join(QChar(0x1F)).toUtf8();
    return QStringLiteral("tabulky/") +
           QString::fromLatin1(QCryptographicHash::hash(titles, QCryptographicHash::Sha1).toHex());
}

} // namespace

std::optional<TableColumns::Mapping> of(const QStringList& header)
{
    return TableColumns::fromText(userSettings().value(keyOf(header)).toString());
}

void remember(const QStringList& header, const TableColumns::Mapping& mapping)
{
    userSettings().setValue(keyOf(header), TableColumns::toText(mapping));
}

} // namespace RememberedMapping
