#pragma once
// What the program says about itself: the title (main window caption, About
// box), the maker, the version and the release.

#include <QString>

namespace kelmora::shell {

struct AppInfo {
    QString title;
    QString companyName;
    int majorVersion = 0;
    int minorVersion = 0;
    QString fileDescription;
};

/// This release: "Orvantix Kelmora 2010", "Orvantix", 3.1.
AppInfo programInfo();

/// Title, a blank, then each version number as decimal text led by one blank
/// (its sign position): "Orvantix Kelmora 2010  3. 1".
QString versionText(const AppInfo& info);

/// Twips (1/1440 inch) to pixels at 15 twips a pixel, to the nearest pixel.
constexpr int twips(int value) {
    return (value + 7) / 15;
}

} // namespace kelmora::shell
