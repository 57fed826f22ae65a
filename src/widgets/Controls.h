#pragma once

#include <QList>
#include <QString>
#include <initializer_list>
#include <utility>

class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

// Small makers for the controls that the windows place by hand, each with its name and place.
QLabel* addLabel(QWidget* parent, const QString& text, int left, int top);
// A field of at most maxLength characters; 0 sets no limit of its own.
QLineEdit* addEdit(QWidget* parent, const char* name, int left, int top, int width,
                   int maxLength = 0);
QRadioButton* addRadio(QWidget* parent, const char* name, const QString& text, int left, int top);
// Gives a field the cream background of the fields that are filled for the user.
void setCream(QLineEdit* edit);
// Gives a read-only field the grey background that tells it cannot be typed into.
void setReadOnlyLook(QLineEdit* edit);
// Makes Tab walk the widgets in the given order.
void setTabChain(std::initializer_list<QWidget*> widgets);

// Each caption names the field under it, for the keyboard and a screen reader (its buddy).
void captionFields(const QList<QLabel*>& captions, const QList<QLineEdit*>& fields);

// A radio button of a search and the column it stands for.
using ColumnChoice = std::pair<const QRadioButton*, QString>;
// The first checked choice of a search's radio buttons; the last when none is checked.
ColumnChoice checkedChoice(const QList<ColumnChoice>& choices);
