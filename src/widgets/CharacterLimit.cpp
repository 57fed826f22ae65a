#include "widgets/CharacterLimit.h"

#include <QLineEdit>

namespace {

// Where the text would be cut after that many characters; the text's length when it is shorter.
qsizetype cutAfter(const QString& text, int characters)
{
    qsizetype at = 0;
    for (int counted = 0; counted < characters && at < text.size(); ++counted) {
        const bool pair =
            text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        at += pair ? 2 : 1;
    }
    return at;
}

} // namespace

void limitCharacters(QLineEdit* edit, int characters)
{
    // Qt's own limit counts UTF-16 units: it is set where no text of the allowed characters
    // reaches it, and the text is cut here by characters.
    edit->setMaxLength(2 * characters);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, characters](const QString& text) {
        const qsizetype cut = cutAfter(text, characters);
        if (cut >= text.size())
            return;
        const int cursor = edit->cursorPosition();
        edit->setText(text.left(cut));
        edit->setCursorPosition(std::min(cursor, int(cut)));
    });
}
