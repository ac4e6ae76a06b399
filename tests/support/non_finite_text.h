#pragma once
// The texts of the numeric sweeps and the check that a shown text holds no
// NaN or infinity, whichever way a formatter spells them ("nan", "-nan",
// "inf", "Infinity", "1.#INF"), without taking words such as "information"
// or "financial" for one.

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace kelmora::test {

/// What every numeric box is typed with: the smallest and largest magnitudes
/// a double holds, a negative zero, zero, a negative value, letters and an
/// empty text.
inline const std::vector<std::string>& ExtremeTexts() {
    static const std::vector<std::string> texts{"1e-200", "1e200", "-0",  "1e308",
                                                "0",      "-1",    "abc", ""};
    return texts;
}

/// Whether `text` shows a NaN or an infinity.
inline bool ShowsNonFinite(std::string_view text) {
    std::string t(text);
    for (char& c : t)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto letter = [&](std::size_t i) {
        return i < t.size() && std::isalpha(static_cast<unsigned char>(t[i])) != 0;
    };
    for (const std::string_view word : {std::string_view("nan"), std::string_view("inf")}) {
        for (std::size_t at = t.find(word); at != std::string::npos; at = t.find(word, at + 1)) {
            if (at > 0 && letter(at - 1))
                continue;
            std::size_t end = at + word.size();
            if (word == "inf" && t.compare(end, 5, "inity") == 0)
                end += 5;
            if (!letter(end))
                return true;
        }
    }
    return false;
}

} // namespace kelmora::test
