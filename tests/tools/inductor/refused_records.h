#pragma once
// Entry records that Open must refuse, each made from a record the window
// wrote by spoiling one stored value: one row per input box with a value its
// check refuses when typed, the values the window never holds without typing
// them, and a size name no list holds.
// The window and the main-window tests open each as a file.

#include "tools/inductor/choke_record.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <limits>
#include <vector>

namespace kelmora::inductor::test {

struct RefusedRecord {
    const char* what;
    std::function<void(ChokeRecord&)> spoil;
};

/// The rows; `good` is a designed record of a gapped inductor whose Tmax is
/// its grade's highest (130 °C) and whose Tamb is 60 °C.
inline std::vector<RefusedRecord> RefusedRecords() {
    return {
        {"inductance -1 H", [](ChokeRecord& r) { r.inductance = -1; }},
        {"inductance beyond what its box can show in mH",
         [](ChokeRecord& r) { r.inductance = 1e306; }},
        {"current 0", [](ChokeRecord& r) { r.ratedCurrent = 0; }},
        {"current NaN",
         [](ChokeRecord& r) { r.ratedCurrent = std::numeric_limits<double>::quiet_NaN(); }},
        {"Tamb below -20 °C", [](ChokeRecord& r) { r.tamb = -20.5; }},
        {"Tamb equal to a typed Tmax",
         [](ChokeRecord& r) {
             r.tmax = 100;
             r.tamb = 100;
         }},
        {"Tamb at the cap beside the grade's Tmax",
         [](ChokeRecord& r) {
             r.tmax = 130;
             r.tamb = 130;
         }},
        {"Tmax equal to Tamb",
         [](ChokeRecord& r) {
             r.tamb = 60;
             r.tmax = 60;
         }},
        {"Tmax above the grade's highest", [](ChokeRecord& r) { r.tmax = 131; }},
        {"Rdcmax 0", [](ChokeRecord& r) { r.rdcMax = 0; }},
        {"Rdcmax -5 Ohm", [](ChokeRecord& r) { r.rdcMax = -5; }},
        {"fill factor 0", [](ChokeRecord& r) { r.fillFactor = 0; }},
        {"fill factor 0.5 %, which its box shows as 0",
         [](ChokeRecord& r) { r.fillFactor = 0.005; }},
        {"fill factor -50 %", [](ChokeRecord& r) { r.fillFactor = -0.5; }},
        {"spacing 0 of a common mode choke",
         [](ChokeRecord& r) {
             r.chokeType = 1;
             r.insulSpacing = 0;
         }},
        {"spacing 0.05 mm, which its box shows as 0.0",
         [](ChokeRecord& r) {
             r.chokeType = 1;
             r.insulSpacing = r.insulSpacingStored = 5e-5;
         }},
        {"spacing of an inductor", [](ChokeRecord& r) { r.insulSpacing = 0.002; }},
        {"stored spacing 0", [](ChokeRecord& r) { r.insulSpacingStored = 0; }},
        {"µi 1, not the grade's", [](ChokeRecord& r) { r.mui = 1; }},
        {"µi -2000", [](ChokeRecord& r) { r.mui = -2000; }},
        {"size name that is no size", [](ChokeRecord& r) { r.minSizeName = "abc"; }},
        {"size name that is a number", [](ChokeRecord& r) { r.minSizeName = "12.5"; }},
    };
}

/// Writes the record as an entry file and returns its path.
inline QString WriteRecord(const QString& path, const ChokeRecord& r) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(EncodeChokeRecord(r, QStringLiteral("Inductor design")));
    return path;
}

} // namespace kelmora::inductor::test
