#pragma once

#include "data/YearHistory.h"

#include <QStringList>
#include <memory>

class Clock;
class Dialogs;
class QDialog;
class QWidget;

// The window "Vývoj podle let" (HistoryWindow), made by the chart module, which is loaded when
// the window first opens: a start does not load Qt Charts.
namespace HistoryView {

// Makes the window, not yet shown. Throws AppError when the module cannot be loaded.
std::unique_ptr<QDialog> make(const QList<YearHistory::Line>& lines,
                              const QStringList& kindCaptions, Dialogs& dialogs, const Clock& clock,
                              QWidget* parent);

// What the module offers, under the name kMaker; the caller owns the window.
using Maker = QDialog*(const QList<YearHistory::Line>& lines, const QStringList& kindCaptions,
                       Dialogs& dialogs, const Clock& clock, QWidget* parent);
inline constexpr char kMaker[] = "stadovarMakeHistoryWindow";

} // namespace HistoryView
