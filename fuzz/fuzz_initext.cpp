// The settings parser: any bytes decode to lines, and lines that encode read back the same.
#include "core/IniText.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = IniText::decode(bytes);
    for (const QString& section : {QStringLiteral("DruhyZ"), QStringLiteral("Rocniky")}) {
        const QStringList keys = IniText::keys(lines, section);
        const IniText::SectionSpan span = IniText::findSection(lines, section);
        for (const QString& key : keys) {
            if (IniText::findKey(lines, span, key) < 0)
                std::abort();
        }
    }
    // Lines without a carriage return of their own survive a round trip (an empty file is
    // written as one empty line).
    const bool plain = !lines.isEmpty() && !lines.join(QString()).contains(QChar('\r'));
    if (const auto encoded = IniText::encode(lines); encoded && plain) {
        if (IniText::decode(*encoded) != lines)
            std::abort();
    }
    return 0;
}
