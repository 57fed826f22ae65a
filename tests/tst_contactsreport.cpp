/*
 * Checks the contacts report at three depths: the items that layOut puts on each page, the PDF
 * made from them, and the preview window that saves and prints it. Made-up contacts go through
 * layOut, and the tests either pick items by style or write a PDF and compare the words and boxes
 * pdftotext finds in it. The preview tests wrap the same layout in a callback and drive the window
 * through recorded dialogs, so a message or a file name question needs no user. Layout places are
 * in millimetres and PDF places in points, so a comparison between the two goes through one
 * factor.
 */
#include "AppFixture.h"
#include "ModalHelper.h"
#include "contacts/ContactsReport.h"
#include "preview/ReportPreview.h"
#include "report/TextFit.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>

using Kind = RecordingDialogs::Kind;
using ContactsReport::Style;

namespace {

// A point is 1/72 inch and an inch is 25.4 mm, so the left margin of 10 mm is about 28.35 pt.
constexpr qreal kPointsPerMm = 72.0 / 25.4;

// Numbers run from 1 and the surname's is padded to three digits, so the first is Osoba001. The
// six fields stand in the order of the printed columns; tests count on six per line and on the
// address at index 2.
QList<ContactsReport::Line> contacts(int count)
{
    QList<ContactsReport::Line> lines;
    for (int i = 1; i <= count; ++i) {
        lines.append({QStringLiteral("Osoba%1").arg(i, 3, 10, QLatin1Char('0')),
                      QStringLiteral("Jan"), QStringLiteral("Dolní %1, Brno").arg(i),
                      QStringLiteral("541 000 %1").arg(i), QStringLiteral("---"),
                      QStringLiteral("k%1@example.cz").arg(i)});
    }
    return lines;
}

// The report of the lines as the contacts section hands it to the preview.
PagedReport::Report reportOf(const QList<ContactsReport::Line>& lines)
{
    // The lines are captured by value because callers pass a temporary list, while the preview may
    // call the report long after that list is gone. The row step is not used here.
    return [lines](const PagedReport::PageFrame& frame, const PagedReport::RowStep&) {
        return ContactsReport::layOut(lines, "5.3.2006", frame);
    };
}

// Keeps the page's own order, so comparing the result with a list checks the order of the items as
// well as their texts.
QStringList textsOf(const ContactsReport::Page& page, Style style)
{
    QStringList texts;
    for (const ContactsReport::Item& item : page) {
        if (item.style == style)
            texts.append(item.text);
    }
    return texts;
}

// A word that pdftotext found, with its box in points from the page's top left corner.
struct Word {
    QString text;
    QRectF box;
};

// The words of every page of a PDF file, as poppler's pdftotext reads them back.
QList<QList<Word>> readPdf(const QString& fileName)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-bbox"), fileName, QStringLiteral("-")});
    // A reader that did not start, took over 30 seconds or failed gives no pages, which the
    // caller's check of the page count then reports.
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(reader.readAllStandardOutput());
    // One pattern finds both page starts and words, so a single pass keeps them in file order. For
    // a page start the five captures stay empty; for a word they are left, top, right, bottom and
    // text.
    static const QRegularExpression pageOrWord(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<QList<Word>> pages;
    for (const auto& match : pageOrWord.globalMatch(html)) {
        if (match.captured(0) == QLatin1String("<page ")) {
            pages.append(QList<Word>());
            continue;
        }
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        // Relies on a page start having come before the first word; last() on an empty list is not
        // allowed.
        pages.last().append({match.captured(5), QRectF(topLeft, bottomRight)});
    }
    return pages;
}

QStringList wordsOf(const QList<Word>& page)
{
    QStringList words;
    for (const Word& word : page)
        words.append(word.text);
    return words;
}

// The match is case-sensitive and keeps the reading order, which lets the caller measure the step
// from one found word to the next.
QList<Word> wordsStartingWith(const QList<Word>& page, const QString& prefix)
{
    QList<Word> found;
    for (const Word& word : page) {
        if (word.text.startsWith(prefix))
            found.append(word);
    }
    return found;
}

} // namespace

// The printed contact list: its pages laid out in millimetres, and the same pages written to a
// PDF file and read back.
class TestContactsReport : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the slots in this order. One ending in _data is no test itself: it supplies the
    // rows for the slot of the same name.
    void pagesHoldTheirLines_data();
    void pagesHoldTheirLines();
    void bandsStandWhereTheyBelong();
    void pdfReadsBackAsLaidOut();
    void saveAsPdfAddsTheSuffix_data();
    void saveAsPdfAddsTheSuffix();
    void unwritablePdfSaysSo();
    void textSurelyFitsOnlyWhenItFits_data();
    void textSurelyFitsOnlyWhenItFits();
    void everyToolShowsWhenThePreviewOpens();
    void previewIsUsedByKeyboard();
};

// The first page holds 47 lines and a later one 49, as only the first carries the title. So 48
// contacts spill one line over, and 120 split into 47 + 49 + 24.
void TestContactsReport::pagesHoldTheirLines_data()
{
    // clang-format off
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("perPage");
    QTest::newRow("one") << 1 << QList<int>{1};
    QTest::newRow("first page full") << 47 << QList<int>{47};
    QTest::newRow("one more") << 48 << QList<int>{47, 1};
    QTest::newRow("three pages") << 120 << QList<int>{47, 49, 24};
    // clang-format on
}

void TestContactsReport::pagesHoldTheirLines()
{
    QFETCH(int, count);
    QFETCH(QList<int>, perPage);
    const auto pages = ContactsReport::layOut(contacts(count), "5.3.2006").pages();
    // A contact gives six detail items, one per column, so a full first page has 282 of them and
    // 282 / 6 = 47 lines.
    QList<int> lines;
    for (const auto& page : pages)
        lines.append(int(textsOf(page, Style::Detail).size() / 6));
    QCOMPARE(lines, perPage);
}

void TestContactsReport::bandsStandWhereTheyBelong()
{
    const auto pages = ContactsReport::layOut(contacts(120), "5.3.2006").pages();
    QCOMPARE(pages.size(), 3);
    const QStringList header{QStringLiteral("Příjmení"),
                             QStringLiteral("Jméno"),
                             "Adresa",
                             "Telefon",
                             "Mobil",
                             "E-mail"};
    for (int page = 0; page < pages.size(); ++page) {
        // A page without a title must give an empty list, so a title repeated on page two or three
        // fails here.
        QCOMPARE(textsOf(pages[page], Style::Title),
                 page == 0 ? QStringList{"Stadovar 2006 - Kontakty"} : QStringList());
        QCOMPARE(textsOf(pages[page], Style::Header), header);
        QCOMPARE(textsOf(pages[page], Style::Footer),
                 (QStringList{QStringLiteral("Vytištěno: 5.3.2006"),
                              QStringLiteral("Strana%1").arg(page + 1)}));
    }
    // The detail boxes of the first line: printed column order, places of the layout.
    const ContactsReport::Item& surname = pages[0][1 + 6];
    // Items are found by index: the title is 0, the six headers are 1 to 6, and the first
    // contact's details are 7 to 12. A new item placed before the details would shift these
    // indexes.
    QCOMPARE(surname.text, "Osoba001");
    // The box is left, top, width and height in millimetres; the top adds up to 17.85.
    QCOMPARE(surname.box, QRectF(1.98, 10.58 + 6.28 + 0.99, 22.16, 4.63));
    const ContactsReport::Item& email = pages[0][1 + 6 + 5];
    QCOMPARE(email.text, "k1@example.cz");
    QVERIFY(qFuzzyCompare(email.box.right(), 195.80));
}

void TestContactsReport::pdfReadsBackAsLaidOut()
{
    // A missing tool fails the test instead of skipping it, so a machine without it cannot pass
    // unnoticed.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QFAIL("pdftotext (poppler-utils) is needed to read the PDF back");
    ProgramFolder folder;
    // Not const, because the third contact's address is replaced below by one too long for its
    // box.
    QList<ContactsReport::Line> lines = contacts(120);
    // A value wider than its box must not make its line taller.
    lines[2][2] = QStringLiteral("Velmi dlouhá adresa, která se do svého okénka nevejde ani "
                                 "na dva řádky, protože pokračuje a pokračuje až do konce");
    const QString fileName = folder.file("kontakty.pdf");
    QVERIFY(ContactsReport::writePdf(ContactsReport::layOut(lines, "28.12.2026"), fileName));

    const auto pages = readPdf(fileName);
    QCOMPARE(pages.size(), 3);
    for (int page = 0; page < pages.size(); ++page) {
        const QStringList words = wordsOf(pages[page]);
        // pdftotext splits text at blanks, so a single word of the title stands for the whole of
        // it.
        QCOMPARE(words.contains("Kontakty"), page == 0);
        QVERIFY(words.contains(QStringLiteral("Příjmení")));
        QVERIFY(words.contains(QStringLiteral("E-mail")));
        QVERIFY(words.contains(QStringLiteral("Vytištěno:")));
        QVERIFY(words.contains("28.12.2026"));
        QVERIFY(words.contains(QStringLiteral("Strana%1").arg(page + 1)));
    }
    // The header begins 0.99 mm inside the left margin of 10 mm.
    const QList<Word> header = wordsStartingWith(pages[1], QStringLiteral("Příjmení"));
    QCOMPARE(header.size(), 1);
    // The expected left edge is 10.99 mm, about 31.15 pt; one point of tolerance is about 0.35 mm.
    QVERIFY(qAbs(header.first().box.left() - (10 + 0.99) * kPointsPerMm) < 1.0);

    // Every detail line stands 5.29 mm below the one before, the long address's included.
    const QList<Word> surnames = wordsStartingWith(pages[0], QStringLiteral("Osoba"));
    QCOMPARE(surnames.size(), 47);
    for (int i = 1; i < surnames.size(); ++i) {
        // Each line is measured from the one before, about 15.0 pt expected, so a taller line
        // shows up at its own number and not as a drift further down.
        const qreal step = surnames[i].box.top() - surnames[i - 1].box.top();
        QVERIFY2(qAbs(step - 5.29 * kPointsPerMm) < 0.1,
                 qPrintable(QStringLiteral("line %1: %2 pt").arg(i).arg(step)));
    }
    QCOMPARE(wordsStartingWith(pages[2], QStringLiteral("Osoba")).size(), 24);

    // The long address ends with an ellipsis before the telephone column begins.
    const QList<Word> address = wordsStartingWith(pages[0], QStringLiteral("dlouhá"));
    // The other addresses begin with "Dolní", so this word occurs once and its top marks the
    // printed line on which to look for the ellipsis.
    QCOMPARE(address.size(), 1);
    const auto lineOfAddress =
        std::find_if(pages[0].begin(), pages[0].end(), [&address](const Word& word) {
            return word.box.top() == address.first().box.top() && word.text.endsWith(u'…');
        });
    QVERIFY(lineOfAddress != pages[0].end());
    // The limit is 116.49 mm from the page's edge, about 330.2 pt.
    QVERIFY(lineOfAddress->box.right() < (10 + 106.49) * kPointsPerMm);

    // The pages to look at, where STADOVAR_RENDER_DIR names a folder.
    if (const QString target = qEnvironmentVariable("STADOVAR_RENDER_DIR"); !target.isEmpty())
        QFile::copy(fileName, target + "/contacts-printout.pdf");
}

void TestContactsReport::saveAsPdfAddsTheSuffix_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("without") << "kontakty" << "kontakty.pdf";
    QTest::newRow("with") << "seznam.pdf" << "seznam.pdf";
    // The suffix is recognised whatever its case, so this name must not become SEZNAM.PDF.pdf.
    QTest::newRow("in capitals") << "SEZNAM.PDF" << "SEZNAM.PDF";
    // clang-format on
}

void TestContactsReport::saveAsPdfAddsTheSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    AppFixture app;
    ReportPreview preview(reportOf(contacts(3)), ContactsReport::title(), "kontakty.pdf",
                          app.dialogs, nullptr);
    QVERIFY(preview.saveAsPdf(app.folder.file(typed)));
    QVERIFY(QFile::exists(app.folder.file(written)));
    // Exactly one file may exist: a second one would mean that the name was written both with and
    // without an added suffix. A file that matches both patterns is listed once.
    QCOMPARE(QDir(app.folder.path()).entryList({"*.pdf", "*.PDF"}, QDir::Files).size(), 1);
}

void TestContactsReport::textSurelyFitsOnlyWhenItFits_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    // Whether surelyFits is expected to say yes when there is ample room. False marks texts for
    // which it must not promise a fit, even though they do fit.
    QTest::addColumn<bool>("toldWithoutLayout");
    QTest::newRow("Czech") << QStringLiteral("Šťastný Žluťoučký") << true;
    QTest::newRow("kerned pairs") << QStringLiteral("AVAVAVATATAVAWAY") << true;
    QTest::newRow("wide letters") << QStringLiteral("WWWWMMMMWWWW") << true;
    QTest::newRow("digits") << QStringLiteral("+420 603 111 222") << true;
    QTest::newRow("other script") << QStringLiteral("Ελληνικά") << false;
    QTest::newRow("emoji") << QStringLiteral("Koza 🐐") << false;
    // clang-format on
}

void TestContactsReport::textSurelyFitsOnlyWhenItFits()
{
    // A text said to fit is printed without being laid out: it must never be wider than said.
    QFETCH(QString, text);
    QFETCH(bool, toldWithoutLayout);
    ProgramFolder folder;
    QPdfWriter writer(folder.file("fit.pdf"));
    // The page is set up before any measuring, since the fonts are measured against this writer
    // and its resolution.
    PagedReport::setUpPage(writer);
    for (const Style style : {Style::Detail, Style::Sum, Style::Footer}) {
        const QFont font = PagedReport::fontOf(style);
        const TextFit fit(font, &writer);
        const qreal width = QFontMetricsF(font, &writer).horizontalAdvance(text);
        // The real width is measured first and then tried from both sides. For a text 100 wide, 99
        // must be refused for every row, while 120 must be accepted where the row says so; the
        // estimate may thus be cautious, but by less than a fifth.
        QVERIFY(!fit.surelyFits(text, width * 0.99));
        QCOMPARE(fit.surelyFits(text, width * 1.2), toldWithoutLayout);
    }
}

void TestContactsReport::unwritablePdfSaysSo()
{
    AppFixture app;
    ReportPreview preview(reportOf(contacts(3)), ContactsReport::title(), "kontakty.pdf",
                          app.dialogs, nullptr);
    // The folder "chybí" is never created, so the file cannot be opened for writing.
    const QString fileName = app.folder.file("chybí/kontakty.pdf");
    QVERIFY(!preview.saveAsPdf(fileName));
    QCOMPARE(
        app.dialogs.take(Kind::Error),
        QStringList{
            QStringLiteral("Soubor %1 nelze zapsat.").arg(QDir::toNativeSeparators(fileName))});
}

void TestContactsReport::everyToolShowsWhenThePreviewOpens()
{
    // A tool that does not fit goes behind the tool bar's overflow button, where a user does not
    // look for saving as PDF.
    AppFixture app;
    ReportPreview preview(reportOf(contacts(3)), ContactsReport::title(), "kontakty.pdf",
                          app.dialogs, nullptr);
    preview.show();
    // The tool bar decides which buttons fit when it is laid out for showing, so their visibility
    // means nothing before the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    auto* tools = preview.findChild<QToolBar*>();
    QVERIFY(tools);
    const QList<QAction*> actions = tools->actions();
    QVERIFY(!actions.isEmpty());
    // The last action is the first to be pushed out when room runs short, so saving as PDF is the
    // one most at risk.
    QCOMPARE(actions.last()->objectName(), QStringLiteral("SaveAsPdf"));
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        QWidget* button = tools->widgetForAction(action);
        // QToolBar hides the button of an action that does not fit, so a hidden button here means
        // it went to the overflow.
        QVERIFY2(button && button->isVisible(), qPrintable(action->text()));
    }
}

void TestContactsReport::previewIsUsedByKeyboard()
{
    AppFixture app;
    // The guarded pointer turns null when the window is destroyed, which is how the end of the
    // test sees that Escape not only closed the preview but deleted it.
    QPointer<ReportPreview> preview = new ReportPreview(
        reportOf(contacts(3)), ContactsReport::title(), "kontakty.pdf", app.dialogs, nullptr);
    preview->show();
    QVERIFY(QTest::qWaitForWindowActive(preview));
    auto* tools = preview->findChild<QToolBar*>();
    QVERIFY(tools);
    QAction* pdf = preview->findChild<QAction*>("SaveAsPdf");
    QCOMPARE(pdf->shortcut(), QKeySequence(QKeySequence::Save));
    QAction* print = nullptr;
    for (QAction* action : tools->actions()) {
        // The print action is looked up by its shortcut, so finding it also proves that the
        // shortcut is set.
        if (action->shortcut() == QKeySequence(QKeySequence::Print))
            print = action;
    }
    QVERIFY(print);
    // Tab focus lets the keyboard reach the button, while a mouse click does not move the focus to
    // it.
    for (QAction* action : {pdf, print})
        QCOMPARE(tools->widgetForAction(action)->focusPolicy(), Qt::TabFocus);

    // Ctrl+S asks where through the program's dialogs, and saves there.
    app.dialogs.saveWith(app.folder.file("klavesnice"));
    // The answer must be waiting before the keys are sent, as the question is asked while they are
    // handled. The name has no suffix, so the file to expect is klavesnice.pdf.
    QTest::keySequence(preview, QKeySequence::Save);
    QTRY_VERIFY(QFileInfo(app.folder.file("klavesnice.pdf")).size() > 0);

    // The offscreen platform gives the focus back to no window; a window manager does.
    preview->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(preview));
    QTest::keyClick(preview, Qt::Key_Escape);
    // Tried repeatedly, because the deletion may come only once the event loop has run.
    QTRY_VERIFY(preview.isNull());
}

// Makes a main with a QApplication, which the preview's widgets need. The moc output is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestContactsReport)
#include "tst_contactsreport.moc"
