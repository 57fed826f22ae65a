#include "contacts/ContactsSection.h"

#include "contacts/ContactEntry.h"
#include "contacts/ContactsReport.h"
#include "core/Clock.h"
#include "core/RowCountText.h"
#include "core/SearchPattern.h"
#include "data/ContactQueries.h"
#include "data/QueryObject.h"
#include "widgets/Controls.h"
#include "widgets/DataGrid.h"
#include "widgets/GridOutput.h"
#include "widgets/GroupBox.h"
#include "widgets/PictureButton.h"
#include "widgets/PrintPreview.h"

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
    setObjectName(QStringLiteral("ContactsSection"));
    LMDGroupBox2 = addGroupBox(panel, "LMDGroupBox2", QStringLiteral(" KONTAKTY "),
                               QRect(8, 10, 825, 353), GroupBox::Caption::LargeBoldGreen);
    buildSearchGroup();

    GridKon = new DataGrid(&m_query,
                           {{QStringLiteral("Příjmení"), 120},
                            {QStringLiteral("Jméno"), 120},
                            {QStringLiteral("Adresa"), 200},
                            {QStringLiteral("E-mail"), 120},
                            {QStringLiteral("Mobil"), 100},
                            {QStringLiteral("Telefon"), 100}},
                           LMDGroupBox2);
    GridKon->setObjectName(QStringLiteral("GridKon"));
    GridKon->setGeometry(11, 104, 798, 169);
    GridKon->viewport()->setCursor(Qt::PointingHandCursor);
    m_entry = new ContactEntry(m_context, m_query, *GridKon, LMDGroupBox2, this);
    connect(m_entry, &ContactEntry::saved, this, &ContactsSection::showSavedContact);
    connect(m_entry, &ContactEntry::removed, this, &ContactsSection::ListAllContacts);
    ImgTisk =
        addPictureButton(LMDGroupBox2, "ImgTisk", PictureButton::Icon::Printer,
                         QRect(58, 86, 14, 16), QStringLiteral("Tisknout zobrazené kontakty"));

    // The printer's Tab stop stands beside the pencil and the red cross, before the grid.
    QWidget::setTabOrder(GridKon->previousInFocusChain(), ImgTisk);
    QWidget::setTabOrder(ImgTisk, GridKon);

    connect(&m_query, &QueryObject::currentRecordChanged, this,
            &ContactsSection::DataKonDataChange);
    connect(EditHledat, &QLineEdit::textChanged, this,
            m_context.handler(this, &ContactsSection::EditHledatChange));
    connect(ImgTisk, &PictureButton::clicked, this,
            m_context.handler(this, &ContactsSection::ImgTiskClick));
    connect(GridKon, &DataGrid::exportRequested, this, m_context.handler([this] {
        exportGrid(m_context, *GridKon, QStringLiteral("Kontakty.xlsx"));
    }));
    connect(GridKon, &DataGrid::printRequested, this,
            m_context.handler(this, &ContactsSection::ImgTiskClick));
}

void ContactsSection::buildSearchGroup()
{
    GroupKonHled = addGroupBox(LMDGroupBox2, "GroupKonHled", QStringLiteral(" Hledat podle "),
                               QRect(8, 22, 417, 57));
    RadPrij = addRadio(GroupKonHled, "RadPrij", QStringLiteral("Příjmení"), 48, 16);
    RadPrij->setChecked(true);
    RadJmen = addRadio(GroupKonHled, "RadJmen", QStringLiteral("Jméno"), 48, 32);
    RadAdres = addRadio(GroupKonHled, "RadAdres", QStringLiteral("Adresa"), 120, 16);
    RadMail = addRadio(GroupKonHled, "RadMail", QStringLiteral("E-mail"), 120, 32);
    RadMob = addRadio(GroupKonHled, "RadMob", QStringLiteral("Mobil"), 208, 16);
    RadTel = addRadio(GroupKonHled, "RadTel", QStringLiteral("Telefon"), 208, 32);
    Label7 = addLabel(GroupKonHled, QStringLiteral("Hledaný výraz"), 288, 14);
    Label7->setObjectName(QStringLiteral("Label7"));
    EditHledat = addEdit(GroupKonHled, "EditHledat", 288, 28, 121);
    for (QRadioButton* column : {RadPrij, RadJmen, RadAdres, RadMail, RadMob, RadTel}) {
        column->setCursor(Qt::PointingHandCursor);
        connect(column, &QRadioButton::clicked, this, &ContactsSection::RadPrijClick);
    }
}

void ContactsSection::ListAllContacts()
{
    m_query.openQuery(ContactQueries::listAll());
}

void ContactsSection::showSavedContact(qint64 id)
{
    ListAllContacts();
    GridKon->showRowWithId(ContactQueries::Id, id);
}

void ContactsSection::DataKonDataChange()
{
    emit statusChanged(rowCountText(QStringLiteral("KONTAKTY"), m_query.recordCount()));
}

QString ContactsSection::searchedColumn() const
{
    return checkedColumn({{RadPrij, "Prijmeni"},
                          {RadJmen, "Jmeno"},
                          {RadAdres, "Adresa"},
                          {RadMail, "Email"},
                          {RadMob, "Mobil"}},
                         "Telefon");
}

void ContactsSection::EditHledatChange()
{
    // An emptied field shows the listing itself, rows without a value in the column included.
    if (EditHledat->text().isEmpty()) {
        ListAllContacts();
        return;
    }
    m_query.openQuery(ContactQueries::search(searchedColumn()),
                      {beginsWithPattern(EditHledat->text())});
}

void ContactsSection::RadPrijClick()
{
    EditHledat->setFocus();
}

void ContactsSection::ImgTiskClick()
{
    if (!m_query.isOpen() || m_query.recordCount() == 0)
        return;
    QList<ContactsReport::Line> lines;
    m_query.forEachRow([&lines](const TextRow& row) { lines.append(ContactsReport::lineOf(row)); });
    QDialog* preview = PrintPreview::make(
        ContactsReport::layOut(lines, m_context.clock.todayText()), ContactsReport::Title,
        QStringLiteral("kontakty.pdf"), m_context.dialogs, LMDGroupBox2->window());
    preview->setObjectName(QStringLiteral("ContactsPreview"));
    preview->installEventFilter(this);
    // Not modal: the main window stays usable while the preview is open.
    preview->show();
}

bool ContactsSection::eventFilter(QObject* watched, QEvent* event)
{
    // Watching the previews only: the focus leaves one when another window is activated or when
    // it closes.
    if (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::Close)
        emit previewLeft();
    return QObject::eventFilter(watched, event);
}
