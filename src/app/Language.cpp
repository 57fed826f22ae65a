#include "app/Language.h"

#include "core/Logging.h"
#include "widgets/QtTextGaps.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

constexpr char kHolderName[] = "stadovar-language";

// The locale of a language: the desktop's own when it is of that language (so an English desktop
// in Britain keeps its dates), else the language's usual one.
QLocale localeOf(QLocale::Language language)
{
    const QLocale desktop = QLocale::system();
    return desktop.language() == language ? desktop : QLocale(language);
}

// Loads a translation for the holder's lifetime; false when its file is not there.
bool load(QObject& holder, const QLocale& locale, const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder))
        return false;
    QCoreApplication::installTranslator(translator.get());
    translator.release()->setParent(&holder);
    return true;
}

} // namespace

namespace Language {

QLocale::Language chosenFrom(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::Czech || language == QLocale::Slovak ||
            language == QLocale::English)
            return language;
    }
    return QLocale::Czech;
}

bool install(QCoreApplication& application, QLocale::Language language,
             const QString& qtTranslations)
{
    // The translators of the language before go with their holder.
    delete application.findChild<QObject*>(QLatin1String(kHolderName),
                                           Qt::FindDirectChildrenOnly);
    auto* holder = new QObject(&application);
    holder->setObjectName(QLatin1String(kHolderName));

    const QLocale locale = localeOf(language);
    QLocale::setDefault(locale);
    // Installed first, asked last: it fills in what Qt's translation leaves English.
    QCoreApplication::installTranslator(new QtTextGaps(language, holder));
    const bool qtFound =
        load(*holder, locale, QStringLiteral("qtbase"), qtTranslations) ||
        language == QLocale::English;
    if (!qtFound)
        qCWarning(lcSetup).noquote()
            << QStringLiteral("Qt's translation qtbase_%1.qm is not in").arg(locale.name().left(2))
            << qtTranslations << "- the buttons of Qt's dialogs stay English; Debian installs it"
                                " with the package qt6-translations-l10n";
    // The program's own texts; the Czech one holds only the forms of Czech plurals.
    load(*holder, locale, QStringLiteral("stadovar"), QStringLiteral(":/i18n"));
    return qtFound;
}

void installDesktopLanguage(QCoreApplication& application)
{
    install(application, chosenFrom(QLocale::system().uiLanguages()),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace Language
