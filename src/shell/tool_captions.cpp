/*
 * Maps a tool index from 0 to 7 to its button caption and its menu caption, both taken from one
 * table, and returns an empty string for any other index. The entry-file headers are built from
 * the button caption. toolHeader pads or cuts the current tool's caption to 40 characters, and
 * inductanceFactorHeader cuts tool 0's caption to 38 characters and adds a two-letter core-set
 * tag.
 */
#include "shell/tool_captions.h"

#include "shell/app_state.h"

#include <array>

namespace kelmora::shell {

namespace {

struct Names {
    const char* button;
    const char* menu;
};

// Row i belongs to tool i, so reordering the rows changes which caption each button, each menu
// item and each saved file header gets.
constexpr std::array<Names, kToolCount> kNames{{
    {"Inductance factor calculation", "Inductance Factor &Calculation"},
    {"Transformer core selection", "&Transformer Core Selection"},
    {"Flyback transformer design", "Fly&back Transformer Design"},
    {"Forward transformer design", "&Forward Transformer Design"},
    {"Inductor design", "Inductor &Design"},
    {"Magnetic regulator", "&Magnetic Regulator"},
    {"Power loss calculation", "&Power Loss Calculation"},
    {"Power inductor properties", "Power Inductor &Properties"},
}};

bool valid(int index) {
    return index >= 0 && index < kToolCount;
}

} // namespace

QString toolCaption(int index) {
    return valid(index) ? QString::fromLatin1(kNames[static_cast<size_t>(index)].button)
                        : QString();
}

QString toolMenuCaption(int index) {
    return valid(index) ? QString::fromLatin1(kNames[static_cast<size_t>(index)].menu) : QString();
}

QString toolHeader() {
    // leftJustified with truncation on pads a short caption with blanks and cuts a long one, so
    // the header is always 40 characters; a CurrentTool outside 0..7 gives 40 blanks.
    return toolCaption(appState().CurrentTool).leftJustified(40, QLatin1Char(' '), true);
}

QString inductanceFactorHeader(bool userDefined) {
    // Here 38 + 2 = 40, the same width as toolHeader(); for example, the 29-character caption gets
    // 9 blanks before "St" or "Ud".
    return toolCaption(0).leftJustified(38, QLatin1Char(' '), true) +
           (userDefined ? QStringLiteral("Ud") : QStringLiteral("St"));
}

} // namespace kelmora::shell
