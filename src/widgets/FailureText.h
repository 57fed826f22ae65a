#pragma once

#include <QString>

class AppError;
class Failure;

// The Czech words of the failures that the layers below the windows tell by their facts, written
// once here for the windows and the command line alike.
namespace FailureText {

QString of(const AppError& failure);
// Why a backup or its copy to the second place was not made, as a clause: "složku … nelze
// vytvořit.", "složka … není dostupná".
QString clauseOf(const Failure& failure);
// The same clause without its full stop, to stand in brackets within a question.
QString bracketedClauseOf(const Failure& failure);
// The status bar's warning that the backup lies only in the data folder.
QString secondPlaceWarning(const Failure& failure);
// Why a ledger opened only for reading refuses a change: the computer that uses it.
QString readOnlyReason(const QString& computer);
// Makes these the words of every such failure; the program and the tests do it at their start.
void install();

} // namespace FailureText
