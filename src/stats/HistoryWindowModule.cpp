// The chart module: the window "Vývoj podle let" and, with it, Qt Charts.
#include "stats/HistoryView.h"
#include "stats/HistoryWindow.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT QDialog* stadovarMakeHistoryWindow(const QList<YearHistory::Line>& lines,
                                                            const QStringList& kindCaptions,
                                                            Dialogs& dialogs, const Clock& clock,
                                                            QWidget* parent)
{
    return new HistoryWindow(lines, kindCaptions, dialogs, clock, parent);
}
static_assert(std::is_same_v<decltype(stadovarMakeHistoryWindow), HistoryView::Maker>);
