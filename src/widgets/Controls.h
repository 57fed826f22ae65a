#pragma once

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

// The column that the first checked radio button stands for; the fallback when none is checked.
QString checkedColumn(std::initializer_list<std::pair<const QRadioButton*, const char*>> columns,
                      const char* fallback);
