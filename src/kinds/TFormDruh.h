#pragma once

#include <QDialog>

class PictureButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class RecordsSection;
class TFormDefault;

// The kinds dialog "Druhy zvířat": adds a kind with its table and removes one with its table and
// records, keeping the settings file and the main window's kind lists in step. It cannot be
// closed while no kind exists; closing it with a kind marks the first run as done.
class TFormDruh : public QDialog {
    Q_OBJECT

public:
    TFormDruh(TFormDefault& form, RecordsSection& records);

    void ButPridClick();
    void ButOdstrClick();
    void ButZavClick();
    // Whether the dialog may close; a close with a kind listed writes the first-run marker.
    bool FormCloseQuery();

    QLabel* LMDLabel2;
    QLineEdit* EditDruh;
    PictureButton* ImgPrid;
    QTreeWidget* ListDruh;
    PictureButton* ImgOdstr;
    PictureButton* ImgZav;
    QPushButton* ButPrid;
    QPushButton* ButOdstr;
    QPushButton* ButZav;

public slots:
    // Every way of closing, the close box and Escape included, asks FormCloseQuery first.
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FormCreate();
    void CreateKindTable(const QString& kindName);
    void DropKindTable(const QString& kindName);
    void appendToList(const QString& kindName);
    int selectedIndex() const;

    TFormDefault& m_form;
    RecordsSection& m_records;
};
