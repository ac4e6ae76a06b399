/*
 * Turns the built-in table texts into MaterialEntry values. The whole text is split on "," and the
 * part after the last "," is dropped. Each remaining part that holds a "/" becomes one entry: the
 * text before the slash is split on "&" into trimmed grade names, and the text after it is split
 * on "|" into segments. Each segment is split on ";" into numbers read by Val. The two table
 * constants are the texts this reader is given.
 */
#include "material_table_text.h"

#include "leading_number.h"

namespace kelmora::numbers {

namespace {

// Keeps empty pieces, so n separators always give n + 1 parts: "a,b," gives "a", "b" and "", and
// an empty text gives one empty part.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // pos is assigned in the condition before the body uses it, and start then moves one past the
    // separator just found.
    for (std::size_t pos; (pos = text.find(separator, start)) != std::string_view::npos;
         start = pos + 1)
        parts.push_back(text.substr(start, pos - start));
    // The remainder is always pushed, so the result is never empty, and the pop_back in
    // ParseMaterialTable always has a part to remove.
    parts.push_back(text.substr(start));
    return parts;
}

// Only the space character is trimmed, not tabs: " MK22 " gives "MK22", and an empty or all-blank
// text gives an empty string.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    // find_last_not_of cannot return npos here, because first already found a non-blank character.
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

} // namespace

std::vector<MaterialEntry> ParseMaterialTable(std::string_view text) {
    std::vector<MaterialEntry> entries;
    std::vector<std::string_view> parts = split(text, ',');
    // A text with no "," yields no entries. In these tables the dropped remainder is the empty
    // text after the final ",".
    parts.pop_back(); // the remainder after the last ","
    for (std::string_view part : parts) {
        const auto slash = part.find('/');
        // A part without "/" is skipped, such as the empty part between two adjacent commas.
        if (slash == std::string_view::npos)
            continue;
        MaterialEntry entry;
        // "MK22 & MK23" gives the two names "MK22" and "MK23", so one entry can serve several
        // grades.
        for (std::string_view name : split(part.substr(0, slash), '&'))
            entry.grades.push_back(trimmed(name));
        // Blank fields still take their position, so column i of a segment stays column i whatever
        // is left empty; "200;  ;  ;  " gives four numbers.
        for (std::string_view segment : split(part.substr(slash + 1), '|')) {
            std::vector<double> numbers;
            for (std::string_view field : split(segment, ';'))
                numbers.push_back(Val(field));
            entry.segments.push_back(std::move(numbers));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// clang-format off
const std::string_view kMuAmplitudeTable =
    "MK21        / 150; 20   ; 4100 | 250;  -2   ; 6400 | 499.9 ; -20  ; 10000,"
    "MK22 & MK23 / 200; 5    ; 3200 | 300;  -10  ; 6200 | 394   ; -34  ; 13400,"
    "MK24 & MK26 / 175; 8.57 ; 3600 | 225;  -6   ; 6150 | 374.9 ; -32  ; 12000,"
    "MK25        / 150; 8    ; 3600 | 250;  -5   ; 5650 | 372.2 ; -36  ; 13400,"
    "MK29        / 200; 2.5  ; 4000 | 300;  -3   ; 5100 | 400   ; -35  ; 14700,"
    "MK30        / 200; 8.75 ; 4050 | 300;  -5   ; 6800 | 350   ; -26  ; 13100,"
    "HK43        / 200; 6.75 ; 2950 | 300;  -10  ; 6300 | 358.9 ; -56  ; 20100,"
    "HK42        / 200; 4    ; 1800 | 300;  -1   ; 2800 | 420   ; -20.8; 8750,"
    "HK41        / 225; 2.31 ; 1430 | 300;  -9.33; 4050 | 341.6 ; -30  ; 10250,"
    "HK44        / 130; 2.77 ; 100  | 200;  -1.57; 664  | 287.2 ; -4   ; 1150,"
    "MK27        / 200; 6    ; 4000 | 300;  -2   ; 5600 | 400   ; -10  ; 8000,"
    "MK28        / 200; 5.5  ; 3900 | 300;  -2   ; 5400 | 350   ; -26  ; 12600,";

const std::string_view kResistivityTable =
    "MK25 & MK29 & MK30 & MK26 & MK27 / 200; -0.04   ; 6    ; 2   | 400; -0.0133  ; 2.33  ; 1   | 1000;           ;       ;     | 10000;            ;        ;      ,"
    "MK28                             / 200; -0.07   ; 13   ; 4   | 400; -0.034   ; 6     ; 2.5 | 1000;           ;       ;     | 10000;            ;        ;      ,"
    "MK21 & MK24                      / 200; -0.01066; 1.466; 0.4 | 400;          ;       ;     | 1000;           ;       ;     | 10000;            ;        ;      ,"
    "MK22 & HK43                      / 200; -0.016  ; 2    ; 0.4 | 400; -0.01066 ; 1.466 ; 0.4 | 1000; -0.01066  ; 1.466 ; 0.4 | 10000;            ;        ;      ,"
    "HK42                             / 200; -0.067  ; 9.7  ; 3   | 400; -0.067   ; 9.7   ; 3   | 1000; -0.027    ; 4.7   ; 2   | 10000;            ;        ;      ,"
    "HK41                             / 200;         ;      ;     | 400; -0.02666 ; 4.666 ; 2   | 1000; -0.02666  ; 4.666 ; 2   | 10000; -  0.009333; 2.4333 ; 1    ,"
    "HK44                             / 200;         ;      ;     | 400;          ;       ;     | 1000;           ;       ;     | 10000; -400       ; 50000  ; 10000,";
// clang-format on

} // namespace kelmora::numbers
