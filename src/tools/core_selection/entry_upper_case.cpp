#include "tools/core_selection/entry_upper_case.h"

#include "common/codec/cp1252.h"

namespace kelmora::coresel {

namespace {

// One character that the code page writes as one byte and reads back as itself.
bool oneCodePageCharacter(const QString& s) {
    return s.size() == 1 && codec::fromCp1252ToQString(codec::toCp1252(s)) == s;
}

} // namespace

QString EntryUpperCase(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        // A character outside the basic plane is a surrogate pair: kept whole.
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const QString character = text.mid(i, pair ? 2 : 1);
        const QString capital = character.toUpper();
        out += oneCodePageCharacter(capital) ? capital : character;
        i += character.size();
    }
    return out;
}

} // namespace kelmora::coresel
