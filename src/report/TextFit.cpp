#include "report/TextFit.h"

#include <QFontMetricsF>

namespace {
// Kerning may widen a pair of characters a little; a text this close to its width is laid out.
constexpr qreal kKerningAllowance = 0.97;
} // namespace

TextFit::TextFit(const QFont& font, QPaintDevice* device)
{
    const QFontMetricsF metrics(font, device);
    for (char16_t character = u' '; character < kLatinEnd; ++character)
        m_advances[character] = metrics.horizontalAdvance(QChar(character));
}

bool TextFit::surelyFits(const QString& text, qreal width) const
{
    qreal advance = 0;
    for (const QChar character : text) {
        // Control characters, other scripts, other fonts' glyphs: only a layout knows.
        const char16_t code = character.unicode();
        if (code < u' ' || (code >= 0x7F && code < 0xA0) || code >= kLatinEnd)
            return false;
        advance += m_advances[code];
    }
    return advance <= width * kKerningAllowance;
}
