#pragma once

#include "widgets/SectionContext.h"

#include <QDialog>

class PictureButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The kinds dialog "Druhy zvířat": adds a kind with its table and removes one with its table and
// records, and tells the main window, whose kind lists follow. It cannot be closed while no kind
// exists, except to quit the program; closing it with a kind marks the first run as done.
class KindsDialog : public QDialog {
    Q_OBJECT

public:
    // The result of a dialog closed without a kind, after the user chose to quit the program.
    static constexpr int QuitProgram = 2;

    // kindInUse is the table name of the kind that the main window shows, which cannot be removed.
    KindsDialog(const SectionContext& context, const QString& kindInUse, QWidget* parent);

    void addKind();
    void removeKind();
    void closeDialog();
    // Whether the dialog may close; a close with a kind listed writes the first-run marker, and
    // a marker that cannot be written is reported without keeping the dialog open.
    bool canClose();

    // The main window shows another kind.
    void setKindInUse(const QString& tableName);

signals:
    // A kind was added at the end of the kind list.
    void kindAdded();
    // The kind at this position of the kind list was removed.
    void kindRemoved(int position);

public slots:
    // Every way of closing, the close box and Escape included, asks canClose first.
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listKinds();
    void appendToList(const QString& kindName);
    int selectedIndex() const;

    const SectionContext m_context;
    QString m_kindInUse;

    QLabel* m_nameLabel;
    QLineEdit* m_nameEdit;
    PictureButton* m_addPicture;
    QTreeWidget* m_kindList;
    PictureButton* m_removePicture;
    PictureButton* m_closePicture;
    QPushButton* m_addButton;
    QPushButton* m_removeButton;
    QPushButton* m_closeButton;
};
