#pragma once

#include "core/OnDemandLibrary.h"

#include <QString>

// A part of the program built as a module of its own, because it brings a large library that
// most sessions never use (Qt Charts for the chart of the years, Qt's printing for the print
// previews). The module is loaded when the part is first opened, so that a start does not map
// and relocate that library before the window can show.
//
// The modules stand in the installation's library folder, found from the program's own folder
// ("/usr/lib/stadovar" for "/usr/bin/stadovar" in the Debian package), or in "lib/stadovar" below
// the program's folder at the top of a build tree.
namespace ProgramModule {

// The function that a module offers under the name, of the type that both sides declare for it
// in one header. Throws AppError, in Czech, naming what needs the module, when it is missing
// or does not offer the function.
template <typename Function>
Function* entry(const QString& module, const char* function, const QString& neededFor);

// The file of the module ("print" is libstadovar-print.so) in the first folder that has it.
// Throws AppError, naming what needs the module and where it should be, when none has it.
QString fileOf(const QString& module, const QString& neededFor);

} // namespace ProgramModule

template <typename Function>
Function* ProgramModule::entry(const QString& module, const char* function,
                               const QString& neededFor)
{
    // The module stays loaded for the rest of the run: the function taken from it stays valid.
    OnDemandLibrary library(fileOf(module, neededFor), neededFor);
    Function* found = nullptr;
    library.resolve(found, function);
    return found;
}
