#pragma once

#include "ledger/RecordScope.h"
#include "widgets/SectionContext.h"

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <QStringList>

class DataGrid;
class PictureButton;
class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QueryObject;
class RecordEntry;
class RecordSearch;

// The records section of the main window: the kind list, the year list in the top bar, the
// purchase/sale choice and the records grid of the selected kind, side and year, with the
// search and the entry under it. The search and the entry act within the scope that the section
// hands them and report what they did; the section decides what is listed again.
class RecordsSection : public QObject {
    Q_OBJECT

public:
    // The year list stands in the top bar, everything else in the section's panel.
    RecordsSection(const SectionContext& context, QueryObject& query, QWidget* panel,
                   QWidget* topBar);

    // Reloads the kind and year lists and shows the first kind's purchases in today's year, or in
    // the first year listed when today's is not.
    void loadLists();
    // Reads the kind lists and lists the shown kind again, as after data came back; the entry
    // keeps what it holds.
    void listAgain();
    // Relabels and shows the section for the selected kind and lists it.
    void showKindRecords();
    // Lists the records of the selected kind, side and year, and the material of the year.
    void listRecords();
    void kindChosen();
    void clearRecordEntry();
    void showCount();

    // Brings the hidden kind list and the kind combo in step with the settings file, keeping
    // the selected position, without listing anything.
    void syncKindLists();
    // Takes the kind at a position out of the kind lists and shows the kind then selected.
    void removeKindAt(int position);
    // Reads the year list again and selects a year in it.
    void selectYear(const QString& year);
    // Reads the year list again, keeping the selected year: a year may have joined it.
    void showYears();
    // Whether the year list is enabled; it is not while the contacts are shown.
    void setYearChoiceEnabled(bool enabled);

    // The kind shown (its table; empty before a kind is shown), the side and the year of the
    // year list (today's year while the list holds none).
    RecordScope scope() const;
    // After the kinds dialog: lists the first kind when the kind list holds kinds but none has
    // been shown, so that the kind list and the records group agree.
    void showFirstKindUnlessShown();
    // The kinds of the kind list, by their table names, in list order.
    QStringList listedKinds() const;
    // "Načíst tabulku…" (Ctrl+I): asks for a table, and shows its rows as records to bring in.
    void importTable();
    static inline const QKeySequence kImportTableKey{Qt::CTRL | Qt::Key_I};

signals:
    // The text of the records' status panel.
    void statusChanged(const QString& text);
    // The records of this year are listed; the material list follows it.
    void yearListed(const QString& year);
    // The kind shown now, by its table name.
    void kindShown(const QString& tableName);
    // "Upravit druhy" was clicked.
    void kindsEditRequested();
    // A table's records came in: what came, in words.
    void tableImported(const QString& summary);

private:
    void buildYearGroup(QWidget* topBar);
    void buildRecordsGroup(QWidget* panel);
    // Reads the kinds into the hidden list and, in capitals, into the kind combo.
    void readKindLists(int selected);
    void fillYearCombo(const QString& selected);
    // Hands the scope to the search and the entry; every control that changes it calls this.
    void publishScope();
    // The records of the scope, by date.
    void listScope();
    // The name of a file of the listing shown, without its suffix: Králíci_Nákup_2026.
    QString listingName() const;
    // The listing's title on paper and in a workbook, and the search that found its rows
    // ("hledáno: Identifikace začíná na „Kal“"), empty for the whole listing.
    QString listingTitle() const;
    QString listingSearch() const;
    // A record was saved in a year: that year is selected and listed.
    void showSavedYear(const QString& year);

    const SectionContext m_context;
    QueryObject& m_query;
    QString m_shownKind;

    QComboBox* m_kindCombo;
    QListWidget* m_kindList;
    QGroupBox* m_yearGroup;
    QComboBox* m_yearCombo;
    QGroupBox* m_recordsGroup;
    PictureButton* m_editKindsPicture;
    QPushButton* m_editKindsButton;
    QGroupBox* m_sideGroup;
    QRadioButton* m_purchasesChoice;
    QRadioButton* m_salesChoice;
    DataGrid* m_grid;
    RecordSearch* m_search;
    RecordEntry* m_entry;
};
