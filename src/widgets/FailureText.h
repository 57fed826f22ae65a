#pragma once

#include <QString>

class AppError;

// The Czech words of the failures that the layers below the windows tell by their facts, written
// once here for the windows and the command line alike.
namespace FailureText {

QString of(const AppError& failure);
// Makes these the words of every such failure; the program and the tests do it at their start.
void install();

} // namespace FailureText
