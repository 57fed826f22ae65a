#include "TFormDefault.h"

#include "AppTitle.h"
#include "Clock.h"
#include "Dialogs.h"
#include "GradientPanel.h"
#include "GroupBox.h"
#include "Guard.h"
#include "PictureButton.h"
#include "StatusPanels.h"
#include "contacts/ContactsSection.h"
#include "data/QueryObject.h"
#include "kinds/TFormDruh.h"
#include "records/MaterialSection.h"
#include "records/RecordsSection.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#ifndef STADOVAR_AUTHOR_EMAIL
#define STADOVAR_AUTHOR_EMAIL "autor@stadovar.cz"
#endif

namespace {

QueryObject* makeQuery(Database& database, const char* name, QObject* parent)
{
    auto* query = new QueryObject(database, parent);
    query->setObjectName(QLatin1String(name));
    return query;
}

QWidget* makeSection(const char* name, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(0, 65, 842, 372);
    panel->setAutoFillBackground(true);
    panel->setPalette(QPalette(Qt::white));
    return panel;
}

} // namespace

TFormDefault::TFormDefault(QString programFolder, Clock& clock, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , database(programFolder + QStringLiteral("data.mdb"))
    , ADOQuery(makeQuery(database, "ADOQuery", this))
    , ADOmat(makeQuery(database, "ADOmat", this))
    , ADOkon(makeQuery(database, "ADOkon", this))
    , ADOSouc(makeQuery(database, "ADOSouc", this))
    , m_programFolder(std::move(programFolder))
    , m_clock(clock)
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("FormDefault"));
    setWindowTitle(AppTitle);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(842, 484);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    buildFrame();

    material = new MaterialSection(*this);
    records = new RecordsSection(*this, *material);
    contacts = new ContactsSection(*this);
}

TFormDefault::~TFormDefault() = default;

void TFormDefault::buildFrame()
{
    LMDPanelFill1 = new GradientPanel(MoneyGreen, Qt::white, this);
    LMDPanelFill1->setObjectName(QStringLiteral("LMDPanelFill1"));
    LMDPanelFill1->setGeometry(0, 0, 842, 65);
    Panel1 = makeSection("Panel1", this);
    Panel2 = makeSection("Panel2", this);
    Panel2->hide();
    LMDPanelFill2 = new GradientPanel(Qt::white, MoneyGreen, this);
    LMDPanelFill2->setObjectName(QStringLiteral("LMDPanelFill2"));
    LMDPanelFill2->setGeometry(0, 437, 842, 28);
    buildTopBar();
    buildStatusBar();
}

void TFormDefault::buildTopBar()
{
    ImgExit = addPictureButton(LMDPanelFill1, "ImgExit", PictureButton::Icon::Power,
                               QRect(504, 12, 30, 30), QStringLiteral("Ukončí aplikaci"));
    connect(ImgExit, &PictureButton::clicked, this, handler(this, &TFormDefault::ImgExitClick));

    GroupSekce = new GroupBox(QStringLiteral(" Sekce "), LMDPanelFill1);
    GroupSekce->setObjectName(QStringLiteral("GroupSekce"));
    GroupSekce->setGeometry(664, 4, 169, 41);
    RadZaznamy = new QRadioButton(QStringLiteral("Záznamy"), GroupSekce);
    RadZaznamy->setObjectName(QStringLiteral("RadZaznamy"));
    RadZaznamy->move(8, 16);
    RadZaznamy->setChecked(true);
    RadZaznamy->setToolTip(QStringLiteral("Přepne do sekce ZÁZNAMY"));
    RadKontakty = new QRadioButton(QStringLiteral("Kontakty"), GroupSekce);
    RadKontakty->setObjectName(QStringLiteral("RadKontakty"));
    RadKontakty->move(96, 16);
    RadKontakty->setToolTip(QStringLiteral("Přepne do sekce KONTAKTY"));
    connect(RadZaznamy, &QRadioButton::clicked, this,
            handler(this, &TFormDefault::RadZaznamyClick));
    connect(RadKontakty, &QRadioButton::clicked, this,
            handler(this, &TFormDefault::RadKontaktyClick));

    GroupSoucty = new GroupBox(QStringLiteral(" Statistiky "), LMDPanelFill1);
    GroupSoucty->setObjectName(QStringLiteral("GroupSoucty"));
    GroupSoucty->setGeometry(96, 4, 273, 45);
    const QString soucHint = QStringLiteral("Zobrazí zisky pro níže zvolený druh");
    const QString soucVseHint =
        QStringLiteral("Zobrazí zisky pro všechny zadané druhy včetně materiálu");
    std::tie(ImgSouc, ButSoucty) =
        addTextCommand(GroupSoucty, "ImgSouc", "ButSoucty", QStringLiteral("Pro zvolený druh"),
                       QRect(56, 14, 97, 21), soucHint);
    std::tie(ImgSoucVse, ButSoucVse) =
        addTextCommand(GroupSoucty, "ImgSoucVse", "ButSoucVse", QStringLiteral("Kompletní"),
                       QRect(176, 14, 81, 21), soucVseHint);
}

void TFormDefault::buildStatusBar()
{
    Status = new StatusPanels(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setGeometry(0, 465, 842, 19);
    Status->setPanelText(2, QStringLiteral("1.1 beta"));

    // The maker caption and the info picture stand in panel 1.
    LabInf = new QLabel(QStringLiteral("© 2006 Hora"), Status);
    LabInf->setObjectName(QStringLiteral("LabInf"));
    LabInf->setGeometry(390, 4, 70, 13);
    ImgInf = addPictureButton(Status, "ImgInf", PictureButton::Icon::Info, QRect(470, 5, 12, 12));
    connect(ImgInf, &PictureButton::clicked, this, handler(this, &TFormDefault::ImgInfClick));
}

IniFile& TFormDefault::settings()
{
    if (!m_settings)
        m_settings = std::make_unique<IniFile>(m_programFolder + QStringLiteral("data.ini"));
    return *m_settings;
}

void TFormDefault::guarded(const std::function<void()>& handler) const
{
    guard(m_dialogs, handler);
}

void TFormDefault::ShowRowCount(const QueryObject& query, const QString& name, int panel)
{
    Status->setPanelText(panel, name + QStringLiteral(" - zobrazených záznamů: ") +
                                    QString::number(query.recordCount()));
}

void TFormDefault::FormShow()
{
    m_settings = std::make_unique<IniFile>(m_programFolder + QStringLiteral("data.ini"));
    if (m_settings->readValue(QStringLiteral("View"), QStringLiteral("ex"), QStringLiteral("0")) !=
        QLatin1String("0"))
        records->LoadLists();
    else
        ButUpDruhClick();
}

void TFormDefault::RadZaznamyClick()
{
    Panel1->show();
    Panel2->hide();
    records->GroupRok->setEnabled(true);
    GroupSoucty->setEnabled(true);
    records->ShowKindRecords();
}

void TFormDefault::RadKontaktyClick()
{
    Panel1->hide();
    Panel2->show();
    records->GroupRok->setEnabled(false);
    GroupSoucty->setEnabled(false);
    contacts->ListAllContacts();
}

void TFormDefault::ButUpDruhClick()
{
    TFormDruh dialog(*this, *records);
    dialog.exec();
}

void TFormDefault::ImgExitClick()
{
    close();
}

void TFormDefault::ImgInfClick()
{
    m_dialogs.inform(QStringLiteral("E-mail autora: ") + QStringLiteral(STADOVAR_AUTHOR_EMAIL));
}

void TFormDefault::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    if (const QScreen* shown = screen())
        move(shown->availableGeometry().center() - rect().center());
    // The flow may open a modal dialog: let the window appear first.
    QTimer::singleShot(0, this, handler(this, &TFormDefault::FormShow));
}

void TFormDefault::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

void TFormDefault::FormClose()
{
    m_settings.reset();
    for (QueryObject* query : {ADOQuery, ADOmat, ADOSouc, ADOkon})
        query->close();
}
