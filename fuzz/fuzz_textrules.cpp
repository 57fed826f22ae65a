// The date, field and total rules: no input crashes them, and an accepted date reads back.
#include "core/DateText.h"
#include "core/ExtractField.h"
#include "core/RecordTotal.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto date = parseDateText(text)) {
        if (parseDateText(formatDateText(*date)) != date)
            std::abort();
        // The year is also read straight from the trimmed text, so that the two ways of taking a
        // date apart must agree.
        if (ExtractField(text.trimmed(), QLatin1Char('.'), 2).toInt() != date->year())
            std::abort();
    }
    // The cut goes by length, not by content: 5 characters give a left part of 2 and a right part
    // of 3.
    const qsizetype half = text.size() / 2;
    const QString total = RecordTotal::totalText(text.left(half), text.mid(half));
    // A total may only come out when both halves are numbers.
    if (!total.isEmpty() && (!RecordTotal::entryNumber(text.left(half)) ||
                             !RecordTotal::entryNumber(text.mid(half))))
        std::abort();
    return 0;
}
