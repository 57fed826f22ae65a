#include "app/Language.h"

#include "core/Logging.h"
#include "widgets/QtTextGaps.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

constexpr char kHolderName[] = "stadovar-language";

// The locale of a language: the desktop's own when it is of that language (so an English desktop
// in Britain keeps its dates), else the language's usual one.
QLocale localeOf(QLocale::Language language)
{
    const QLocale desktop = QLocale::system();
    return desktop.language() == language ? desktop : QLocale(language);
}

// A translation owned by the holder, loaded from a folder: empty when its file is not there.
QTranslator* translationOf(QObject& holder, const QLocale& locale, const QString& name,
                           const QString& folder)
{
    auto* translator = new QTranslator(&holder);
    // A file that is not there leaves the translator empty, which answers nothing.
    static_cast<void>(translator->load(locale, name, QStringLiteral("_"), folder));
    return translator;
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
    delete application.findChild<QObject*>(QLatin1String(kHolderName), Qt::FindDirectChildrenOnly);
    auto* holder = new QObject(&application);
    holder->setObjectName(QLatin1String(kHolderName));

    const QLocale locale = localeOf(language);
    QLocale::setDefault(locale);
    // Translations installed later are asked first: the gaps are asked after Qt's translation,
    // which they fill in from, and the program's own texts before both.
    QTranslator* qt = translationOf(*holder, locale, QStringLiteral("qtbase"), qtTranslations);
    QCoreApplication::installTranslator(new QtTextGaps(language, *qt, holder));
    QCoreApplication::installTranslator(qt);
    // The Czech translation holds only the forms of Czech plurals.
    QCoreApplication::installTranslator(
        translationOf(*holder, locale, QStringLiteral("stadovar"), QStringLiteral(":/i18n")));
    const bool qtFound = !qt->isEmpty() || language == QLocale::English;
    if (!qtFound)
        qCWarning(lcSetup).noquote()
            << QStringLiteral("Qt's translation qtbase_%1.qm is not in").arg(locale.name().left(2))
            << qtTranslations
            << "- the buttons of Qt's dialogs stay English; Debian installs it"
               " with the package qt6-translations-l10n";
    return qtFound;
}

void installDesktopLanguage(QCoreApplication& application)
{
    install(application, chosenFrom(QLocale::system().uiLanguages()),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace Language
