/*
 * Words an undo by its case: records taken out again, a record brought back, or a whole kind
 * brought back.
 */
#include "widgets/UndoneText.h"

#include "core/KindName.h"

#include <QCoreApplication>

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(UndoneText)
};

} // namespace

QString undoneText(const Undone& undone)
{
    if (!undone.isKind()) {
        // An import taken back: its records went.
        if (undone.records > 0) {
            return undone.broughtBack +
                   Words::tr(": odstraněno %Ln záznamů", nullptr, int(undone.records));
        }
        if (!undone.newId)
            return undone.broughtBack;
        // arg() binds to the translated note alone, so a percent sign in broughtBack stays as it
        // is.
        return undone.broughtBack +
               Words::tr(" (jeho číslo mezitím dostal jiný záznam, má nové číslo %1)")
                   .arg(*undone.newId);
    }
    const QString shown = KindName::capitals(undone.kind);
    if (undone.cameBackAs == undone.kind)
        return Words::tr("Obnoven druh %1 s %Ln záznamy", nullptr, int(undone.records)).arg(shown);
    // Both names go in with one arg() call, so a "%2" inside the first is not replaced by the
    // second.
    return Words::tr("Obnoven druh %1 s %Ln záznamy, pod názvem %2, protože název %1 mezitím "
                     "dostal jiný druh",
                     nullptr, int(undone.records))
        .arg(shown, KindName::capitals(undone.cameBackAs));
}
