/*
 * Builds the regulator's ring list from a catalogue record set in two passes. The first pass
 * collects the size of each row whose grade list holds the grade. The second pass looks up each
 * size and attaches its data, converted to metres.
 */
#include "tools/magnetic_regulator/regulator_rings.h"

#include "catalogue/records.h"

#include <string>

namespace kelmora::regulator {

std::vector<RingEntry> ReadRegulatorRings(catalogue::RecordSet& rows) {
    std::vector<std::string> sizes;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const catalogue::RingSizeRecord r = catalogue::readRingSize(rows);
        if (r.gradeList.find(kRegulatorGrade) != std::string::npos)
            sizes.push_back(r.size);
    }
    std::vector<RingEntry> entries;
    for (const std::string& size : sizes) {
        RingEntry entry{size, std::nullopt};
        if (rows.findFirst("Size", size)) {
            const catalogue::RingSizeRecord r = catalogue::readRingSize(rows);
            const RingData data = RingDataFromMillimetres(r.le, r.ae, r.veff, r.outerDiameter,
                                                          r.innerDiameter, r.height);
            if (!UsableRing(data))
                continue;
            entry.data = data;
        }
        entries.push_back(std::move(entry));
    }
    // Puts the record set back on its first row, since the look-ups moved it.
    rows.moveFirst();
    return entries;
}

} // namespace kelmora::regulator
