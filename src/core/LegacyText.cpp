/*
 * Picks the encoding from the bytes themselves: a byte order mark decides at once, otherwise UTF-8
 * is tried and Windows-1250 is the fallback.
 */
#include "core/LegacyText.h"

#include <QStringDecoder>
#include <algorithm>

namespace {

bool hasNonAscii(const QByteArray& bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0x80; });
}

} // namespace

QString decodeUtf8OrWindows1250(const QByteArray& bytes)
{
    static const QByteArray kByteOrderMark("\xEF\xBB\xBF");
    if (bytes.startsWith(kByteOrderMark))
        return QString::fromUtf8(bytes.mid(kByteOrderMark.size()));
    // Pure ASCII reads alike either way. A Windows-1250 á (0xE1) before an ASCII letter is invalid
    // UTF-8 and falls through.
    if (hasNonAscii(bytes)) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes);
        if (!utf8.hasError())
            return text;
    }
    QStringDecoder windows1250("windows-1250");
    return windows1250.decode(bytes);
}
