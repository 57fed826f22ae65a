#include "widgets/UndoneText.h"

#include "core/KindName.h"

#include <QLocale>

namespace {

// "1 záznamem", "2 záznamy": the records a kind came back with.
QString recordsCount(qint64 count)
{
    return count == 1 ? QStringLiteral("1 záznamem")
                      : QStringLiteral("%1 záznamy").arg(QLocale(QLocale::Czech).toString(count));
}

} // namespace

QString undoneText(const Undone& undone)
{
    if (!undone.isKind()) {
        if (!undone.newId)
            return undone.broughtBack;
        return undone.broughtBack +
               QStringLiteral(" (jeho číslo mezitím dostal jiný záznam, má nové číslo %1)")
                   .arg(*undone.newId);
    }
    const QString shown = KindName::capitals(undone.kind);
    if (undone.cameBackAs == undone.kind)
        return QStringLiteral("Obnoven druh %1 s %2").arg(shown, recordsCount(undone.records));
    return QStringLiteral("Obnoven druh %1 s %2, pod názvem %3, protože název %1 mezitím dostal "
                          "jiný druh")
        .arg(shown, recordsCount(undone.records), KindName::capitals(undone.cameBackAs));
}
