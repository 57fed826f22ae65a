// The kind-name rules: a name that they accept is a settings key that reads back exactly as it
// was written.
#include "core/IniText.h"
#include "core/KindName.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (name.isEmpty() || KindName::refusal(name))
        return 0;
    const auto bytes = IniText::encode(
        {QStringLiteral("[DruhyZ]"), name + QLatin1Char('='), QStringLiteral("[Rocniky]")});
    if (!bytes ||
        IniText::keys(IniText::decode(*bytes), QStringLiteral("DruhyZ")) != QStringList{name})
        std::abort();
    return 0;
}
