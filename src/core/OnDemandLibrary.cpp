#include "core/OnDemandLibrary.h"

#include "core/AppError.h"

OnDemandLibrary::OnDemandLibrary(const QString& fileName, const QString& neededFor)
    : m_library(fileName)
    , m_neededFor(neededFor)
{
    // A library is loaded once for the whole run: the functions taken from it stay valid.
    if (!m_library.load()) {
        // Ends with a full stop, which the error box would otherwise add after a question mark.
        throw AppError(QStringLiteral("%1 potřebuje knihovnu %2, kterou nelze načíst (%3). "
                                      "Program asi není úplně nainstalován.")
                           .arg(neededFor, fileName, m_library.errorString()));
    }
}

QFunctionPointer OnDemandLibrary::address(const char* name)
{
    const QFunctionPointer found = m_library.resolve(name);
    if (!found) {
        throw AppError(QStringLiteral("%1 potřebuje funkci %2, kterou knihovna %3 nemá: "
                                      "nainstalovaná verze knihovny neodpovídá programu.")
                           .arg(m_neededFor, QLatin1String(name), m_library.fileName()));
    }
    return found;
}
