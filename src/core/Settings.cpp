#include "core/Settings.h"

#include "core/KindName.h"
#include "core/Logging.h"

namespace {
const QString kKindsSection = QStringLiteral("DruhyZ");
const QString kYearsSection = QStringLiteral("Rocniky");
const QString kViewSection = QStringLiteral("View");
const QString kFirstRunKey = QStringLiteral("ex");
} // namespace

Settings::Settings(QString iniPath)
    : m_file(std::move(iniPath))
{
}

QStringList Settings::kinds() const
{
    // A hand-edited file may name a table of the ledger's own as a kind: it is no kind.
    QStringList kinds = m_file.readKeys(kKindsSection);
    kinds.removeIf([](const QString& key) {
        const bool reserved = KindName::isReserved(key);
        if (reserved)
            qCWarning(lcSettings) << "A kind of a reserved name is passed over:" << key;
        return reserved;
    });
    return kinds;
}

void Settings::addKind(const QString& kindName)
{
    m_file.writeValue(kKindsSection, kindName, QString());
}

void Settings::removeKind(const QString& kindName)
{
    m_file.deleteKey(kKindsSection, kindName);
}

void Settings::insertKind(const QString& kindName, qsizetype position)
{
    m_file.insertKey(kKindsSection, kindName, QString(), position);
}

QStringList Settings::years() const
{
    return m_file.readKeys(kYearsSection);
}

void Settings::addYear(const QString& year)
{
    if (!years().contains(year))
        m_file.writeValue(kYearsSection, year, QString());
}

bool Settings::firstRunDone() const
{
    return m_file.readValue(kViewSection, kFirstRunKey, QStringLiteral("0")) != QLatin1String("0");
}

void Settings::markFirstRunDone()
{
    // Written only when it changes: a folder that cannot be written is no matter once it is set.
    if (!firstRunDone())
        m_file.writeValue(kViewSection, kFirstRunKey, QStringLiteral("1"));
}
