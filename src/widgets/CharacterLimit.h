#pragma once

class QLineEdit;

// Lets a field hold at most this many characters, as the database counts them: a character
// beyond the 16 bits of one UTF-16 unit (an emoji) counts once and is never cut in half.
void limitCharacters(QLineEdit* edit, int characters);
