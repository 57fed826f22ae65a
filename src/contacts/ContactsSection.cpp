/*
 * Ties the address book together around one query object: the full listing and the search reopen
 * it, while the grid, the count and the printout read from it. Typing leads to search(), whereas a
 * saved or removed contact leads back to the full listing, whatever the search field still holds.
 * Printing copies the shown rows first, so an open preview does not follow later changes of the
 * query. The constructor itself opens no listing; that takes a call of listAllContacts() or a
 * change of the search text.
 */
#include "contacts/ContactsSection.h"

#include "contacts/ContactEntry.h"
#include "contacts/ContactsReport.h"
#include "core/Clock.h"
#include "core/SearchPattern.h"
#include "ledger/ContactQueries.h"
#include "ledger/QueryObject.h"
#include "preview/GridOutput.h"
#include "preview/ReportPreview.h"
#include "widgets/Controls.h"
#include "widgets/DataGrid.h"
#include "widgets/GroupBox.h"
#include "widgets/ObjectNames.h"
#include "widgets/PictureButton.h"
#include "widgets/RowCountText.h"

#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

ContactsSection::ContactsSection(const SectionContext& context, QueryObject& query, QWidget* panel)
    : QObject(panel)
    , m_context(context)
    , m_query(query)
{
    setObjectName(ObjectNames::ContactsSection);
    m_contactsGroup = addGroupBox(panel, ObjectNames::LMDGroupBox2, tr(" KONTAKTY "),
                                  QRect(8, 10, 825, 353), GroupBox::Caption::LargeBoldGreen);
    buildSearchGroup();

    // The e-mail stands fourth here but last on paper: ContactsReport::lineOf picks its values by
    // the query's columns, so reordering the grid's headers does not reorder the printout.
    m_grid = new DataGrid(&m_query,
                          {{tr("Příjmení"), 120},
                           {tr("Jméno"), 120},
                           {tr("Adresa"), 200},
                           {tr("E-mail"), 120},
                           {tr("Mobil"), 100},
                           {tr("Telefon"), 100}},
                          m_contactsGroup);
    m_grid->setObjectName(ObjectNames::GridKon);
    m_grid->setGeometry(11, 104, 798, 169);
    m_grid->viewport()->setCursor(Qt::PointingHandCursor);
    m_entry = new ContactEntry(m_context, m_query, *m_grid, m_contactsGroup, this);
    connect(m_entry, &ContactEntry::saved, this, &ContactsSection::showSavedContact);
    connect(m_entry, &ContactEntry::removed, this, &ContactsSection::listAllContacts);
    m_printPicture =
        addPictureButton(m_contactsGroup, ObjectNames::ImgTisk, PictureButton::Icon::Printer,
                         QRect(58, 86, 14, 16), tr("Tisknout zobrazené kontakty"));

    // The printer's Tab stop stands beside the pencil and the red cross, before the grid.
    QWidget::setTabOrder(m_grid->previousInFocusChain(), m_printPicture);
    QWidget::setTabOrder(m_printPicture, m_grid);

    connect(&m_query, &QueryObject::currentRecordChanged, this, &ContactsSection::showCount);
    // textChanged also fires when code sets or clears the text, not just on typing, and each
    // change reopens the query. The field must already exist here, so buildSearchGroup() has to
    // run earlier.
    connect(m_searchEdit, &QLineEdit::textChanged, this,
            m_context.handler(this, &ContactsSection::search));
    connect(m_printPicture, &PictureButton::clicked, this,
            m_context.handler(this, &ContactsSection::printContacts));
    connect(m_grid, &DataGrid::exportRequested, this, m_context.handler([this] {
        exportGrid(m_context, *m_grid, QStringLiteral("Kontakty.xlsx"),
                   {tr("Kontakty"), ContactsReport::title()});
    }));
    connect(m_grid, &DataGrid::printRequested, this,
            m_context.handler(this, &ContactsSection::printContacts));
    m_grid->reachFrom(m_contactsGroup);
}

void ContactsSection::buildSearchGroup()
{
    m_searchGroup = addGroupBox(m_contactsGroup, ObjectNames::GroupKonHled, tr(" Hledat podle "),
                                QRect(8, 22, 417, 57));
    m_surnameChoice = addRadio(m_searchGroup, ObjectNames::RadPrij, tr("Příjmení"), 48, 16);
    // One column is chosen from the start, so searchedColumn() has an answer for the first letter
    // typed.
    m_surnameChoice->setChecked(true);
    m_firstNameChoice = addRadio(m_searchGroup, ObjectNames::RadJmen, tr("Jméno"), 48, 32);
    m_addressChoice = addRadio(m_searchGroup, ObjectNames::RadAdres, tr("Adresa"), 120, 16);
    m_emailChoice = addRadio(m_searchGroup, ObjectNames::RadMail, tr("E-mail"), 120, 32);
    m_mobileChoice = addRadio(m_searchGroup, ObjectNames::RadMob, tr("Mobil"), 208, 16);
    m_phoneChoice = addRadio(m_searchGroup, ObjectNames::RadTel, tr("Telefon"), 208, 32);
    m_searchLabel = addLabel(m_searchGroup, tr("Hledaný výraz"), 288, 14);
    m_searchLabel->setObjectName(ObjectNames::Label7);
    m_searchEdit = addEdit(m_searchGroup, ObjectNames::EditHledat, 288, 28, 121);
    m_searchLabel->setBuddy(m_searchEdit);
    for (QRadioButton* column : {m_surnameChoice, m_firstNameChoice, m_addressChoice, m_emailChoice,
                                 m_mobileChoice, m_phoneChoice}) {
        column->setCursor(Qt::PointingHandCursor);
        // clicked, unlike toggled, stays silent when code checks a button. The handler moves the
        // focus without searching, so the rows found by the previous column stay until the text
        // changes.
        connect(column, &QRadioButton::clicked, this, &ContactsSection::focusSearchText);
    }
}

void ContactsSection::listAllContacts()
{
    m_query.openQuery(ContactQueries::listAll());
}

void ContactsSection::showSavedContact(qint64 id)
{
    // The listing is reopened before the row is looked up: a contact just added, or one outside
    // the current search, is not among the rows shown until then.
    listAllContacts();
    m_grid->showRowWithId(ContactQueries::Id, id);
}

void ContactsSection::showCount()
{
    emit statusChanged(rowCountText(tr("KONTAKTY"), m_query.knownRecordCount()));
}

QString ContactsSection::searchedColumn() const
{
    // These are column names for the query, not captions, so they stay outside tr() and must not
    // change with the language.
    return checkedChoice({{m_surnameChoice, QStringLiteral("Prijmeni")},
                          {m_firstNameChoice, QStringLiteral("Jmeno")},
                          {m_addressChoice, QStringLiteral("Adresa")},
                          {m_emailChoice, QStringLiteral("Email")},
                          {m_mobileChoice, QStringLiteral("Mobil")},
                          {m_phoneChoice, QStringLiteral("Telefon")}})
        .second;
}

void ContactsSection::search()
{
    // An emptied field shows the listing itself, rows without a value in the column included.
    if (m_searchEdit->text().isEmpty()) {
        listAllContacts();
        return;
    }
    // The column goes into the statement and the typed text into its parameters. With Mobil chosen
    // and "60" typed, the statement is built for "Mobil" and the pattern is made from "60".
    m_query.openQuery(ContactQueries::search(searchedColumn()),
                      ContactQueries::searchParams(beginsWithPattern(m_searchEdit->text())));
}

void ContactsSection::focusSearchText()
{
    m_searchEdit->setFocus();
}

void ContactsSection::printContacts()
{
    if (!m_query.isOpen() || m_query.recordCount() == 0)
        return;
    QList<ContactsReport::Line> lines;
    m_query.forEachRow([&lines](const TextRow& row) { lines.append(ContactsReport::lineOf(row)); });
    // The report holds its own copy of the lines and the date of the click, so laying the pages
    // out again for another page frame gives the same contacts and date, even if the grid has
    // since been searched or edited.
    const PagedReport::Report report =
        [lines, date = m_context.clock.todayText()](const PagedReport::PageFrame& frame,
                                                    const PagedReport::RowStep&) {
            return ContactsReport::layOut(lines, date, frame);
        };
    auto* preview =
        new ReportPreview(report, ContactsReport::title(), QStringLiteral("kontakty.pdf"),
                          m_context.dialogs, m_contactsGroup->window());
    preview->setObjectName(ObjectNames::ContactsPreview);
    preview->installEventFilter(this);
    // Not modal: the main window stays usable while the preview is open.
    preview->show();
}

// The watched object is not checked, so installing this filter on anything but a preview would
// emit previewLeft() for it too. Closing an active preview can bring both events, so a receiver
// must bear the signal twice. The event itself is passed on, not swallowed.
bool ContactsSection::eventFilter(QObject* watched, QEvent* event)
{
    // Watching the previews only: the focus leaves one when another window is activated or when
    // it closes.
    if (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::Close)
        emit previewLeft();
    return QObject::eventFilter(watched, event);
}
