/*
 * Runs as a Qt Test program in which most tests are driven by rows: a function ending in _data
 * fills a table, and its namesake fetches one row and checks it. Tests that need a language
 * install it into the running application, so it is state they share, and cleanup() puts it back
 * between rows. Two collectors feed the larger checks: cutTexts() measures the controls of a live
 * window, and messagesOf() reads a translation source file as XML. Both checks gather their faults
 * in a list and fail at the end, so one run reports them together.
 */
#include "AppFixture.h"
#include "ModalHelper.h"
#include "app/Language.h"
#include "app/MainWindow.h"
#include "backups/BackupsDialog.h"
#include "kinds/KindsDialog.h"
#include "ledger/Ledger.h"
#include "ledger/YearHistory.h"
#include "safety/LedgerSafety.h"
#include "stats/HistoryWindow.h"
#include "stats/StatisticsWindow.h"
#include "widgets/PictureButton.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// The program in Czech, Slovak and English: the language taken from the desktop's, Qt's own texts
// and the numbers in the same language, plurals in each language's forms, translations that are
// whole and keep their placeholders, and every window's texts whole in every language.
class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    // Qt Test pairs the slots by name: the one ending in _data runs first and fills the rows, then
    // its namesake runs once per row. Renaming one without the other breaks the pair.
    void languageComesFromTheDesktop_data();
    void languageComesFromTheDesktop();
    void textsQtsTextsAndNumbersSpeakTheLanguage_data();
    void textsQtsTextsAndNumbersSpeakTheLanguage();
    void pluralsTakeTheLanguagesForms_data();
    void pluralsTakeTheLanguagesForms();
    void missingQtTranslationIsToldAndTheProgramGoesOn();
    void translationsAreWholeAndKeepTheirPlaceholders_data();
    void translationsAreWholeAndKeepTheirPlaceholders();
    void windowsShowTheirTextsWhole_data();
    void windowsShowTheirTextsWhole();
};

namespace {

// Kept apart from speak() because install() takes the folder as an argument, which lets a test
// hand it an empty one instead.
QString qtTranslations()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

// Must stay void: on failure QVERIFY leaves the function with a plain return.
void speak(QLocale::Language language)
{
    QVERIFY(Language::install(*QCoreApplication::instance(), language, qtTranslations()));
}

void addLanguages()
{
    // The column name has to match the variable name in QFETCH, which looks the value up by it.
    QTest::addColumn<QLocale::Language>("language");
    QTest::newRow("Czech") << QLocale::Czech;
    QTest::newRow("Slovak") << QLocale::Slovak;
    QTest::newRow("English") << QLocale::English;
}

// The widest line of a text in a widget's font.
int widthOf(const QWidget& widget, const QString& text)
{
    // Starting at 0 makes an empty text 0 px wide. Lines are measured one by one, so "ab\nabcd" is
    // as wide as "abcd", not as both together.
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, widget.fontMetrics().horizontalAdvance(line));
    return widest;
}

// The texts of a window that their control cuts: a label, a button, a choice or a group title
// wider than the room the control gives it.
QStringList cutTexts(const QWidget& window)
{
    QStringList cut;
    const auto tell = [&cut](const QWidget& control, const QString& text, int room) {
        cut.append(QStringLiteral("%1 \"%2\": %3 px wide, %4 px of room")
                       .arg(control.objectName(), text)
                       .arg(widthOf(control, text))
                       .arg(room));
    };
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // Asks whether the control would show if the window did, so the window itself need not be
        // on screen, while controls hidden within it are passed over.
        if (!control->isVisibleTo(&window))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            // The margin lies on both sides: 100 px of contents with a margin of 4 leave 92 px.
            // Labels that wrap are left out because they break a long line instead of cutting it,
            // and labels with a picture are not measured as text.
            const int room = label->contentsRect().width() - 2 * label->margin();
            if (!label->wordWrap() && !label->text().isEmpty() && label->pixmap().isNull() &&
                widthOf(*label, label->text()) > room)
                tell(*label, label->text(), room);
        } else if (const auto* choice = qobject_cast<const QAbstractButton*>(control);
                   choice && (qobject_cast<const QRadioButton*>(control) ||
                              qobject_cast<const QCheckBox*>(control))) {
            // Radio buttons and check boxes are abstract buttons too, so they must be caught
            // before the general button branch. Their size hint covers the indicator as well as
            // the text, hence the comparison with the full width.
            if (choice->sizeHint().width() > choice->width())
                tell(*choice, choice->text(), choice->width());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            // Push buttons and the picture commands draw their text inside the button's frame.
            QStyleOptionButton option;
            // The style works out the contents rectangle from this option, so it needs the
            // button's current size, state and font.
            option.initFrom(button);
            option.text = button->text();
            const int room = button->style()
                                 ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                                 .width();
            if (!button->text().isEmpty() && widthOf(*button, button->text()) > room)
                tell(*button, button->text(), room);
        } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
            // The title sits a few pixels in from each side of the frame.
            const int room = group->width() - 8;
            if (widthOf(*group, group->title()) > room)
                tell(*group, group->title(), room);
        }
    }
    return cut;
}

// The texts of a translation file: each message's source and its translations (numerus forms
// one by one).
struct Message {
    QString context;
    QString source;
    // One entry for an ordinary message, one per numerusform for a plural one.
    QStringList translations;
    bool plural = false;
    bool finished = true;
};

// Walks the file once, filling the last message in the list as its elements arrive. A file that
// can't be opened gives an empty list, which the caller must treat as a failure.
QList<Message> messagesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            // The name comes before the messages of its context, so it is remembered and copied
            // into each message until the next name.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // The entry has to be added at the start of the message, because the source and
            // translation branches write into the last one.
            messages.append({context, {}, {}});
            messages.last().plural = xml.attributes().value("numerus") == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // A finished translation has no type attribute; a value such as "unfinished" clears
            // the flag.
            messages.last().finished = xml.attributes().value("type").isEmpty();
            // A plural translation holds numerusform children. Reading its text here would consume
            // them, so the loop goes on and meets each form as an element of its own.
            if (!messages.last().plural)
                messages.last().translations.append(
                    xml.readElementText(QXmlStreamReader::IncludeChildElements));
        } else if (xml.name() == QLatin1String("numerusform")) {
            messages.last().translations.append(xml.readElementText());
        }
    }
    return messages;
}

// The placeholders of a text, sorted: "%1", "%2", "%Ln".
QStringList placeholdersOf(const QString& text)
{
    QStringList found;
    // Matches %n, %Ln and a percent sign with one digit: "Tabulka %1: %Ln řádků." gives "%1" and
    // "%Ln".
    static const QRegularExpression placeholder(QStringLiteral("%(L?n|\\d)"));
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.append(match.captured());
    // Sorting lets a translation put its placeholders in another order. Repeats are kept, so their
    // number must match as well.
    found.sort();
    return found;
}

} // namespace

// Qt Test calls this after each row too, so a language installed by one row doesn't carry over to
// the next.
void TestLanguages::cleanup()
{
    // The desktop of the tests is Czech.
    Language::installDesktopLanguage(*QCoreApplication::instance());
}

void TestLanguages::languageComesFromTheDesktop_data()
{
    // The rows fix three rules: the first supported language in the list wins, the region doesn't
    // matter, and Czech is the fallback. So "de-AT", "sk" gives Slovak, while German alone or an
    // empty list gives Czech.
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QLocale::Language>("language");
    QTest::newRow("Czech") << QStringList{"cs-CZ", "cs"} << QLocale::Czech;
    QTest::newRow("Slovak") << QStringList{"sk-SK", "sk"} << QLocale::Slovak;
    QTest::newRow("English of Britain") << QStringList{"en-GB", "en"} << QLocale::English;
    QTest::newRow("German: Czech") << QStringList{"de-DE", "de"} << QLocale::Czech;
    QTest::newRow("German, then Slovak") << QStringList{"de-AT", "sk"} << QLocale::Slovak;
    QTest::newRow("Czech before English") << QStringList{"cs", "en-US"} << QLocale::Czech;
    QTest::newRow("none") << QStringList{} << QLocale::Czech;
}

void TestLanguages::languageComesFromTheDesktop()
{
    QFETCH(QStringList, desktop);
    QFETCH(QLocale::Language, language);
    QCOMPARE(Language::chosenFrom(desktop), language);
}

void TestLanguages::textsQtsTextsAndNumbersSpeakTheLanguage_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("number");
    // clang-format off
    QTest::newRow("Czech") << QLocale::Czech << "Zavřít" << "&Ano" << "1\u00A0234\u00A0567";
    QTest::newRow("Slovak") << QLocale::Slovak << "Zavrieť" << "Án&o" << "1\u00A0234\u00A0567";
    QTest::newRow("English") << QLocale::English << "Close" << "&Yes" << "1,234,567";
    // clang-format on
}

void TestLanguages::textsQtsTextsAndNumbersSpeakTheLanguage()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QString, close);
    QFETCH(QString, yes);
    QFETCH(QString, number);
    speak(language);
    // The program's source texts are Czech and serve as the lookup keys, so the Czech row expects
    // the key back unchanged.
    QCOMPARE(QCoreApplication::translate("KindsDialog", "Zavřít"), close);
    // This context belongs to Qt, so the answer comes from Qt's own translation and shows that it
    // was loaded too. The ampersand marking the shortcut letter is part of the text.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
    // A default-constructed QLocale is the application's default locale, so these two lines check
    // that install() changed that as well as the texts.
    QCOMPARE(QLocale().toString(1234567), number);
    QCOMPARE(QLocale().language(), language);
}

void TestLanguages::pluralsTakeTheLanguagesForms_data()
{
    QTest::addColumn<QLocale::Language>("language");
    // The counts sit where the forms change: 1, then 2 to 4, then the rest with 0 in Czech and
    // Slovak. Slovak 21 takes the form of 5, not of 1, and 1500 adds the digit grouping.
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("Czech 1") << QLocale::Czech << 1 << "Tabulka Husy: 1 řádek.";
    QTest::newRow("Czech 3") << QLocale::Czech << 3 << "Tabulka Husy: 3 řádky.";
    QTest::newRow("Czech 5") << QLocale::Czech << 5 << "Tabulka Husy: 5 řádků.";
    QTest::newRow("Czech 0") << QLocale::Czech << 0 << "Tabulka Husy: 0 řádků.";
    QTest::newRow("Czech 1500") << QLocale::Czech << 1500 << "Tabulka Husy: 1\u00A0500 řádků.";
    QTest::newRow("Slovak 1") << QLocale::Slovak << 1 << "Tabuľka Husy: 1 riadok.";
    QTest::newRow("Slovak 4") << QLocale::Slovak << 4 << "Tabuľka Husy: 4 riadky.";
    QTest::newRow("Slovak 21") << QLocale::Slovak << 21 << "Tabuľka Husy: 21 riadkov.";
    QTest::newRow("English 1") << QLocale::English << 1 << "Table Husy: 1 row.";
    QTest::newRow("English 2") << QLocale::English << 2 << "Table Husy: 2 rows.";
    QTest::newRow("English 1500") << QLocale::English << 1500 << "Table Husy: 1,500 rows.";
    // clang-format on
}

void TestLanguages::pluralsTakeTheLanguagesForms()
{
    QFETCH(QLocale::Language, language);
    QFETCH(int, count);
    QFETCH(QString, text);
    speak(language);
    QCOMPARE(QCoreApplication::translate("ImportSummary", "Tabulka %1: %Ln řádků.", nullptr, count)
                 .arg("Husy"),
             text);
}

void TestLanguages::missingQtTranslationIsToldAndTheProgramGoesOn()
{
    const QTemporaryDir empty;
    // Has to come before install(), which gives the warning. The test also fails if the expected
    // warning never comes.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("Qt's translation qtbase_sk.qm is not in .*"));
    QVERIFY(!Language::install(*QCoreApplication::instance(), QLocale::Slovak, empty.path()));
    // The program's own texts are there all the same.
    QCOMPARE(QCoreApplication::translate("KindsDialog", "Zavřít"), "Zavrieť");
}

void TestLanguages::translationsAreWholeAndKeepTheirPlaceholders_data()
{
    QTest::addColumn<QString>("file");
    // How many plural forms the language has: Slovak and Czech three (1, 2 to 4, the rest),
    // English two.
    QTest::addColumn<int>("forms");
    QTest::newRow("Slovak") << "stadovar_sk.ts" << 3;
    QTest::newRow("English") << "stadovar_en.ts" << 2;
    QTest::newRow("Czech plurals") << "stadovar_cs.ts" << 3;
}

void TestLanguages::translationsAreWholeAndKeepTheirPlaceholders()
{
    QFETCH(QString, file);
    QFETCH(int, forms);
    // The macro must expand to a string literal, as it is joined to the slash at compile time.
    const QList<Message> messages = messagesOf(QStringLiteral(STADOVAR_TRANSLATIONS "/") + file);
    // Without this an unreadable file would pass, since the loop below would have nothing to find
    // fault with.
    QVERIFY(!messages.isEmpty());
    QStringList faults;
    for (const Message& message : messages) {
        const QString where = message.context + QStringLiteral(": ") + message.source;
        if (!message.finished)
            faults.append(QStringLiteral("unfinished: ") + where);
        // arg() is applied before the source text is joined on, because that text may hold a %1 of
        // its own.
        if (message.plural && message.translations.size() != forms)
            faults.append(QStringLiteral("%1 forms: ").arg(message.translations.size()) + where);
        // Plural forms are checked one by one, so the singular must keep %Ln like the others.
        for (const QString& translation : message.translations) {
            if (translation.isEmpty())
                faults.append(QStringLiteral("empty: ") + where);
            else if (placeholdersOf(translation) != placeholdersOf(message.source))
                faults.append(QStringLiteral("placeholders differ: ") + where + " -> " +
                              translation);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestLanguages::windowsShowTheirTextsWhole_data()
{
    addLanguages();
}

void TestLanguages::windowsShowTheirTextsWhole()
{
    QFETCH(QLocale::Language, language);
    // The language is installed before the fixture and its windows exist, so they are built in it
    // from the start.
    speak(language);
    QStringList faults;
    const auto check = [&faults](const QString& name, const QWidget& window) {
        for (const QString& cut : cutTexts(window))
            faults.append(name + QStringLiteral(": ") + cut);
    };

    AppFixture app;
    const QStringList kinds{QStringLiteral("Králíci"), "Holub"};
    app.prepare(kinds, {"2006"});
    // Records and material go in before start(), so the windows are not measured over an empty
    // ledger.
    app.insertRecord(kinds[0], "1.1.2006", "N", "2", "150");
    app.insertRecord(kinds[1], "2.1.2006", "P", "1", "100");
    app.insertMaterial("seno", "1200", "2006");
    app.start();
    check("main window", app.form());
    // The same window is measured again because cutTexts() skips hidden controls, so a section has
    // to be showing to be checked.
    app.form().showContactsSection();
    check("contacts", app.form());
    check("kinds", *app.form().makeKindsDialog());

    for (void (MainWindow::*opening)() :
         {&MainWindow::showKindStatistics, &MainWindow::showYearStatistics}) {
        // The handler is set up before the call that opens the window. It measures the window and
        // then closes it, and names the faults by the window's title because both openings share
        // it.
        whenModal<StatisticsWindow>([&](StatisticsWindow& window) {
            check(window.windowTitle(), window);
            window.closeDialog();
        });
        app.guarded([&] { (app.form().*opening)(); });
    }

    HistoryWindow history(YearHistory::compute(app.database, kinds, {"2006"}), kinds, app.dialogs,
                          app.clock, nullptr);
    history.show();
    // Waits until the window is really on screen, so that its layout has given the controls their
    // widths before they are measured.
    QVERIFY(QTest::qWaitForWindowExposed(&history));
    check("history", history);

    // Locals are destroyed in reverse order, so the ledger and the safety object, declared first,
    // outlive the dialog that works with them.
    Ledger ledger(app.database, app.settings);
    LedgerSafety safety(app.database, app.settings);
    // The dialog has the main window as its parent but lives on the stack. Declared after the
    // fixture, it is destroyed first and takes itself off the parent, which then doesn't delete it
    // a second time.
    BackupsDialog backups(SectionContext{ledger, app.settings, app.clock, app.dialogs, safety},
                          &app.form());
    backups.show();
    QVERIFY(QTest::qWaitForWindowExposed(&backups));
    check("backups", backups);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Supplies main() and the application object that the tests reach through instance(). The moc file
// is included below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
