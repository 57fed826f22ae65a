#pragma once

#include <QFont>
#include <QString>
#include <array>

class QPaintDevice;

// Whether a text fits a width, told from the advances of its characters when it is Latin text
// (Czech included), without laying it out: a printout then lays out only the texts that may not
// fit, to end them with an ellipsis.
class TextFit {
public:
    TextFit(const QFont& font, QPaintDevice* device);
    // True when the text surely fits; false when it may not, and only laying it out tells.
    bool surelyFits(const QString& text, qreal width) const;

private:
    // Basic Latin, Latin-1 and Latin Extended-A, which the printout's font has glyphs for.
    static constexpr char16_t kLatinEnd = 0x180;
    std::array<qreal, kLatinEnd> m_advances{};
};
