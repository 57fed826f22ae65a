#include "stats/HistoryView.h"

#include "core/ProgramModule.h"

#include <QDialog>

std::unique_ptr<QDialog> HistoryView::make(const QList<YearHistory::Line>& lines,
                                           const QStringList& kindCaptions, Dialogs& dialogs,
                                           const Clock& clock, QWidget* parent)
{
    // A module that cannot be loaded is tried again when the window is next asked for.
    static Maker* const maker = ProgramModule::entry<Maker>(QStringLiteral("history"), kMaker,
                                                            QStringLiteral("Okno Vývoj podle let"));
    return std::unique_ptr<QDialog>(maker(lines, kindCaptions, dialogs, clock, parent));
}
