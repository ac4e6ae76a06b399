/*
 * Copies the current row of a record set into typed structs by fixed field position. Each read
 * goes through RecordSet::field, so a missing current row or a position past the row's end is a
 * catalogue error rather than a bad index. The brace-initialised readers rely on the struct
 * members being declared in field order. splitGradeList cuts a grade-list text into its names.
 */
#include "catalogue/records.h"

namespace kelmora::catalogue {

namespace {

// Each wrapper names the conversion a field takes: a real, a rounded and clamped 16-bit count,
// text as stored, or blank-trimmed text.
double real(const RecordSet& rows, int position) {
    return rows.field(position).toReal();
}
std::int16_t count(const RecordSet& rows, int position) {
    return rows.field(position).toInt16();
}
std::string text(const RecordSet& rows, int position) {
    return rows.field(position).toText();
}
std::string trimmed(const RecordSet& rows, int position) {
    return rows.field(position).toTrimmedText();
}

} // namespace

MaterialRecord readMaterial(const RecordSet& rows) {
    MaterialRecord m;
    m.matname = text(rows, 0);
    m.matType = text(rows, 1);
    m.matingFace = trimmed(rows, 2);
    m.muInitial = real(rows, 3);
    m.bsat25 = real(rows, 4);
    m.bsat100 = real(rows, 5);
    m.curieTemp = real(rows, 6);
    for (int k = 0; k < 3; ++k) {
        // Band k starts at 7·(k+1): k = 0 reads fields 7..13, k = 1 fields 14..20 and k = 2 fields
        // 21..27, which leaves fields 28 and 29 for after the loop.
        const int n = 7 * (k + 1);
        LossBand& band = m.bands[static_cast<std::size_t>(k)];
        band.start = real(rows, n);
        band.cm = real(rows, n + 1);
        band.x = real(rows, n + 2);
        band.y = real(rows, n + 3);
        band.ct2 = real(rows, n + 4);
        band.ct1 = real(rows, n + 5);
        band.ct0 = real(rows, n + 6);
    }
    m.freqMax = real(rows, 28);
    m.bsatLimit = real(rows, 29);
    return m;
}

ShapeRecord readShape(const RecordSet& rows) {
    // The braced list fills members in declaration order: shape, faceCount, gapCount, gapPosition.
    return {trimmed(rows, 0), count(rows, 1), count(rows, 2), trimmed(rows, 3)};
}

UserShapeRecord readUserShape(const RecordSet& rows) {
    return {text(rows, 0),  trimmed(rows, 1), trimmed(rows, 2), count(rows, 3),
            count(rows, 4), count(rows, 5),   trimmed(rows, 6)};
}

CoreSizeRecord readCoreSize(const RecordSet& rows) {
    return {text(rows, 0),  trimmed(rows, 1), real(rows, 2),  real(rows, 3),  real(rows, 4),
            real(rows, 5),  real(rows, 6),    real(rows, 7),  real(rows, 8),  real(rows, 9),
            real(rows, 10), real(rows, 11),   real(rows, 12), text(rows, 13), text(rows, 14)};
}

RingSizeRecord readRingSize(const RecordSet& rows) {
    return {text(rows, 0), trimmed(rows, 1), real(rows, 2),  real(rows, 3),
            real(rows, 4), real(rows, 5),    real(rows, 6),  real(rows, 7),
            real(rows, 8), real(rows, 9),    text(rows, 10), text(rows, 11)};
}

WireRecord readWire(const RecordSet& rows) {
    return {real(rows, 0), real(rows, 1)};
}

BHCurveRecord readBHCurve(const RecordSet& rows) {
    BHCurveRecord record;
    record.material = text(rows, 0);
    record.muInitial = real(rows, 1);
    // k runs over the coefficient numbers: k = 4 reads field 3 into c[0] and k = 20 reads field 19
    // into c[16]; field 2 is never read.
    for (int k = 4; k <= 20; ++k)
        record.c[static_cast<std::size_t>(k - 4)] = real(rows, k - 1);
    return record;
}

std::vector<std::string> splitGradeList(const std::string& list, bool trimItems) {
    std::vector<std::string> items;
    std::size_t start = 0;
    // Each pass takes the text up to the next comma; the pass that finds no comma takes the rest
    // and stops, so "A, B," trimmed gives "A", "B" and "".
    while (true) {
        const std::size_t comma = list.find(',', start);
        std::string item =
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        items.push_back(trimItems ? trimBlanks(item) : item);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return items;
}

} // namespace kelmora::catalogue
