#pragma once

#include "app/Guard.h"
#include "app/IniFile.h"
#include "data/Database.h"

#include <QWidget>
#include <functional>
#include <memory>

class Clock;
class ContactsSection;
class Dialogs;
class GradientPanel;
class MaterialSection;
class PictureButton;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QueryObject;
class RecordsSection;
class StatusPanels;

// The main window: the frame with its top bar, the two sections that share one place, the
// bottom bar and the status bar. It owns the settings object, the database with its four query
// objects, and the sections, whose controls and handlers live with them.
class TFormDefault : public QWidget {
    Q_OBJECT

public:
    // The program folder ends with a path separator; data.ini and data.mdb lie in it.
    TFormDefault(QString programFolder, Clock& clock, Dialogs& dialogs, QWidget* parent = nullptr);
    ~TFormDefault() override;

    Clock& clock() const { return m_clock; }
    Dialogs& dialogs() const { return m_dialogs; }
    // The settings object opened by the last activation.
    IniFile& settings();

    // Runs a handler; a failure it raises is shown in the error box.
    void guarded(const std::function<void()>& handler) const;
    // A slot that runs a handler of a window or section under the guard.
    template <typename Receiver>
    std::function<void()> handler(Receiver* receiver, void (Receiver::*method)()) const
    {
        return guardedSlot(m_dialogs, receiver, method);
    }

    // Writes "name - zobrazených záznamů: N" for the query's result into a status panel.
    void ShowRowCount(const QueryObject& query, const QString& name, int panel);

    // The activation flow: a first run opens the kinds dialog, a normal start lists the first
    // kind in today's year.
    void FormShow();
    void RadZaznamyClick();
    void RadKontaktyClick();
    void ButUpDruhClick();
    void ImgExitClick();
    void ImgInfClick();

    Database database;
    QueryObject* ADOQuery;
    QueryObject* ADOmat;
    QueryObject* ADOkon;
    QueryObject* ADOSouc;

    GradientPanel* LMDPanelFill1;
    QWidget* Panel1;
    QWidget* Panel2;
    GradientPanel* LMDPanelFill2;
    StatusPanels* Status;

    PictureButton* ImgExit;
    PictureButton* ImgInf;
    QLabel* LabInf;
    QGroupBox* GroupSekce;
    QRadioButton* RadZaznamy;
    QRadioButton* RadKontakty;
    QGroupBox* GroupSoucty;
    PictureButton* ImgSouc;
    PictureButton* ImgSoucVse;
    QPushButton* ButSoucty;
    QPushButton* ButSoucVse;

    MaterialSection* material;
    RecordsSection* records;
    ContactsSection* contacts;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFrame();
    void buildTopBar();
    void buildStatusBar();
    void FormClose();

    QString m_programFolder;
    Clock& m_clock;
    Dialogs& m_dialogs;
    std::unique_ptr<IniFile> m_settings;
    bool m_shownOnce = false;
};
