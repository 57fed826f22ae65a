/*
 * Builds and adjusts the small controls of hand-placed windows. The makers hand the new control to
 * its parent, which then owns and deletes it; the other functions change controls that the caller
 * already has.
 */
#include "widgets/Controls.h"

#include "widgets/CharacterLimit.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

namespace {
constexpr int kFieldHeight = 21;
constexpr int kLabelHeight = 13;
} // namespace

QLabel* addLabel(QWidget* parent, const QString& text, int left, int top)
{
    auto* label = new QLabel(text, parent);
    label->move(left, top);
    // The width fits the text given here; a longer text set later needs a new resize.
    label->resize(label->sizeHint().width(), kLabelHeight);
    return label;
}

QLineEdit* addEdit(QWidget* parent, const char* name, int left, int top, int width, int maxLength)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(left, top, width, kFieldHeight);
    if (maxLength)
        limitCharacters(edit, maxLength);
    return edit;
}

QRadioButton* addRadio(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(QLatin1String(name));
    radio->move(left, top);
    radio->resize(radio->sizeHint().width(), 17);
    return radio;
}

void setCream(QLineEdit* edit)
{
    // Works on a copy of the field's palette, so the colours other than the background stay as
    // they were.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, QColor(255, 251, 240));
    edit->setPalette(palette);
}

void setReadOnlyLook(QLineEdit* edit)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, QColor(236, 236, 236));
    edit->setPalette(palette);
}

void setTabChain(std::initializer_list<QWidget*> widgets)
{
    // Qt takes the order in pairs: A, B, C becomes A to B, then B to C.
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void captionFields(const QList<QLabel*>& captions, const QList<QLineEdit*>& fields)
{
    // Captions and fields are paired by index, so the lists must be equally long.
    Q_ASSERT(captions.size() == fields.size());
    for (qsizetype i = 0; i < captions.size(); ++i)
        captions[i]->setBuddy(fields[i]);
}

ColumnChoice checkedChoice(const QList<ColumnChoice>& choices)
{
    // The search stops before the last choice, so finding nothing leaves the iterator on that
    // choice, not past the end: with three choices and none checked, the third is returned. The
    // list must not be empty.
    const auto checked =
        std::find_if(choices.begin(), choices.end() - 1,
                     [](const ColumnChoice& choice) { return choice.first->isChecked(); });
    return *checked;
}
