/*
 * Fills in translations for texts of Qt's own classes from a fixed table chosen once, at
 * construction, by language. A lookup first turns away contexts that are not Qt's, then for one
 * context asks the given Qt translation again under another context, and last consults the table.
 * A null string means no answer, and Qt then goes on to the next installed translator.
 */
#include "widgets/QtTextGaps.h"

namespace {

// The keys are the exact English source texts. Czech and Slovak have tables; another language gets
// an empty one, so only the button lookup can still answer for it.
QHash<QByteArray, QString> gapsOf(QLocale::Language language)
{
    switch (language) {
    case QLocale::Czech:
        return {
            {"Pages", QStringLiteral("Strany")},
            {"Off", QStringLiteral("Vypnuto")},
            {"Double Sided Printing", QStringLiteral("Oboustranný tisk")},
            {"Long side binding", QStringLiteral("Vazba na delší straně")},
            {"Short side binding", QStringLiteral("Vazba na kratší straně")},
            {"Folder", QStringLiteral("Složka")},
            {"File", QStringLiteral("Soubor")},
            {"Drive", QStringLiteral("Jednotka")},
            {"Shortcut", QStringLiteral("Zástupce")},
        };
    case QLocale::Slovak:
        return {
            {"Pages", QStringLiteral("Strany")},
            {"Off", QStringLiteral("Vypnuté")},
            {"Double Sided Printing", QStringLiteral("Obojstranná tlač")},
            {"Long side binding", QStringLiteral("Väzba na dlhšej strane")},
            {"Short side binding", QStringLiteral("Väzba na kratšej strane")},
            {"Folder", QStringLiteral("Priečinok")},
            {"File", QStringLiteral("Súbor")},
            {"Drive", QStringLiteral("Jednotka")},
            {"Shortcut", QStringLiteral("Odkaz")},
        };
    default:
        return {};
    }
}

} // namespace

// The Qt translation is kept by reference, not copied, so it must outlive this object.
QtTextGaps::QtTextGaps(QLocale::Language language, const QTranslator& qtTranslation,
                       QObject* parent)
    : QTranslator(parent)
    , m_texts(gapsOf(language))
    , m_qtTranslation(qtTranslation)
{
}

QString QtTextGaps::translate(const char* context, const char* sourceText,
                              const char* disambiguation, int n) const
{
    Q_UNUSED(disambiguation)
    Q_UNUSED(n)
    // Qt's classes, such as QPrintDialog or QAbstractFileIconProvider, begin with a Q.
    if (!context || context[0] != 'Q' || !sourceText)
        return {};
    // The message boxes' buttons ("&Yes", "&No") moved from QDialogButtonBox in Qt 6.
    if (qstrcmp(context, "QPlatformTheme") == 0) {
        // For example, "&Yes" asked for under QPlatformTheme is looked up here as "&Yes" under
        // QDialogButtonBox.
        const QString button = m_qtTranslation.translate("QDialogButtonBox", sourceText);
        if (!button.isEmpty())
            return button;
    }
    // The context plays no part here: "File" gets the same text from every Qt class. The match is
    // exact, so "&File" would not find "File".
    return m_texts.value(QByteArray(sourceText));
}
