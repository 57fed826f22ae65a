#pragma once

#include <QLibrary>
#include <QString>

// A shared library that only some commands use, loaded when one of them first needs it rather
// than at every start: the workbook writer of an export, the Jet reader of an import. Linked to
// the program, each would be mapped and relocated, with the libraries it brings, before the
// window could show.
class OnDemandLibrary {
public:
    // Loads the library by the file name that the dynamic loader knows it by, with its ABI
    // version ("libxlsxwriter.so.4"); throws AppError, in Czech, naming what needs it.
    OnDemandLibrary(const QString& fileName, const QString& neededFor);

    // Points the function at the library's function of that name, of the type that the library's
    // header declares for it; throws AppError when the library lacks it.
    template <typename Function> void resolve(Function*& function, const char* name)
    {
        function = reinterpret_cast<Function*>(address(name));
    }

private:
    QFunctionPointer address(const char* name);

    QLibrary m_library;
    QString m_neededFor;
};

// Resolves the library's function into the member of the same name of a table of functions.
#define ON_DEMAND_RESOLVE(library, functions, name) (library).resolve((functions).name, #name)
