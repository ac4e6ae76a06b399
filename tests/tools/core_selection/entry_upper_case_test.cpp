// Guards Go's capitals of the air gap: ordinary letters become capitals as
// before, a letter whose capital is more than one character or outside the
// entry file's code page stays, so that the text never grows past its field
// nor turns into a character the file cannot hold.
#include "tools/core_selection/entry_upper_case.h"

#include "common/codec/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace kelmora::coresel {
namespace {

struct Case {
    const char* what;
    const char* text; // UTF-8
    const char* upper;
};

const Case kCases[] = {
    {"empty", "", ""},
    {"digits and blanks", "0.1", "0.1"},
    {"a number with its unit", "0.1 mm", "0.1 MM"},
    {"no preference in capitals", "MAX", "MAX"},
    {"no preference in small letters", "max", "MAX"},
    {"ASCII letters", "abc", "ABC"},
    {"accented letters", "\u00E0\u00E9\u00EE\u00F5\u00FC\u00E5\u00F8", // àéîõüåø
     "\u00C0\u00C9\u00CE\u00D5\u00DC\u00C5\u00D8"},
    {"eth and thorn", "\u00F0\u00FE", "\u00D0\u00DE"},
    // The capitals among bytes 0x80 to 0x9F: Š 0x8A, Œ 0x8C, Ž 0x8E, Ÿ 0x9F.
    {"s, oe and z with their capitals in the code page", "\u0161\u0153\u017E",
     "\u0160\u0152\u017D"},
    {"y diaeresis to its capital at 0x9F", "\u00FF", "\u0178"},
    // Capitals of two or three characters.
    {"sharp s", "\u00DF", "\u00DF"},
    {"sharp s among letters", "ma\u00DF", "MA\u00DF"},
    {"n after apostrophe", "\u0149", "\u0149"},
    {"j with caron", "\u01F0", "\u01F0"},
    {"ff ligature", "\uFB00", "\uFB00"},
    // Capitals of one character outside the code page.
    {"micro sign (capital Greek mu)", "250 \u00B5m", "250 \u00B5M"},
    {"f with hook", "\u0192", "\u0192"},
    {"Greek alpha", "\u03B1", "\u03B1"},
    {"titlecase dz", "\u01C5", "\u01C5"},
    {"Deseret letter beyond the basic plane", "\U00010428", "\U00010428"},
    // The capital decides, not the letter: dotless i's capital is I.
    {"dotless i", "\u0131", "I"},
    {"a full field ending in a sharp s", "MAX                    \u00E5\u00DF",
     "MAX                    \u00C5\u00DF"},
};

TEST(EntryUpperCase, CapitalsOnlyWhereTheCodePageHoldsThemAsOneCharacter) {
    for (const Case& c : kCases) {
        const QString text = QString::fromUtf8(c.text);
        const QString upper = EntryUpperCase(text);
        EXPECT_EQ(upper.toStdString(), std::string(c.upper)) << c.what;
        EXPECT_EQ(upper.size(), text.size()) << c.what;
    }
}

// Every character of the code page comes out as one character of the code
// page: what the box shows after Go is what the file keeps, byte for byte.
TEST(EntryUpperCase, EachCodePageCharacterStaysOneByteOfTheCodePage) {
    for (int b = 0; b <= 0xFF; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const QString character = codec::fromCp1252ToQString(byte);
        const QString upper = EntryUpperCase(character);
        ASSERT_EQ(upper.size(), 1) << "byte " << b;
        const std::string written = codec::toCp1252(upper);
        ASSERT_EQ(written.size(), 1u) << "byte " << b;
        EXPECT_TRUE(written != "?" || b == '?') << "byte " << b;
        EXPECT_EQ(codec::fromCp1252ToQString(written), upper) << "byte " << b;
    }
}

} // namespace
} // namespace kelmora::coresel
