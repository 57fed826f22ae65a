#pragma once

#include "widgets/SectionContext.h"

#include <QObject>

class DataGrid;
class PictureButton;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QueryObject;

// The material group beside the records: the material expenses of the listed year, with their
// entry, removal and search.
class MaterialSection : public QObject {
    Q_OBJECT

public:
    MaterialSection(const SectionContext& context, QueryObject& query, QWidget* panel);

    // The material listing: the expenses of a year in the order of entry.
    void listYear(const QString& year);

    void showCount();
    // Adds an expense under the listed year (today's year before anything is listed).
    void addExpense();
    // Removes the grid's current expense after a confirmation.
    void removeCurrentExpense();
    // Lists the expenses of the year whose chosen column begins with the search text.
    void search();

signals:
    // The text of the material's status panel.
    void statusChanged(const QString& text);
    // An expense was filed under a year, which the year list now holds.
    void expenseAdded();

private:
    void buildSearchGroup();
    void buildEntryGroup();
    void connectHandlers();

    const SectionContext m_context;
    QueryObject& m_query;
    // The year that the list shows.
    QString m_year;

    QGroupBox* m_materialGroup;
    PictureButton* m_removePicture;
    DataGrid* m_grid;
    QGroupBox* m_searchGroup;
    QRadioButton* m_itemChoice;
    QRadioButton* m_priceChoice;
    QRadioButton* m_noteChoice;
    QLineEdit* m_searchEdit;
    QGroupBox* m_entryGroup;
    QLineEdit* m_itemEdit;
    QLineEdit* m_priceEdit;
    QLineEdit* m_noteEdit;
    PictureButton* m_addPicture;
    QPushButton* m_addButton;
};
