// The catalogue open on any file: a file that is no catalogue, or one that
// lacks a table or column, is a catalogue error (a message, then the end of
// the program); every other is read whole, with and without the layout check,
// every field of every table can be read and sorted by, and the HK41 rewrite
// stays inside its row.
#include "catalogue/catalogue.h"
#include "catalogue/records.h"
#include "common/platform/services.h"
#include "recording_services.h"
#include "support/fuzz_support.h"

#include <QFile>

using namespace kelmora;
using namespace kelmora::catalogue;

namespace {

void readEverything(Catalogue& cat) {
    for (const std::string& name : cat.tableNames()) {
        RecordSet rows = cat.openTable(name);
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            for (int f = 0; f < rows.fieldCount(); ++f) {
                (void)rows.field(f).toText();
                (void)rows.field(f).toTrimmedText();
                (void)rows.field(f).toReal();
            }
    }
}

void readRecords(Catalogue& cat) {
    RecordSet materials = cat.openTable(kMaterials);
    for (materials.moveFirst(); !materials.eof(); materials.moveNext())
        (void)readMaterial(materials);
    RecordSet shapes = cat.openTable(kUserShapes);
    for (shapes.moveFirst(); !shapes.eof(); shapes.moveNext())
        (void)readUserShape(shapes);
    RecordSet rings = cat.openSizeList(kRingCores);
    for (rings.moveFirst(); !rings.eof(); rings.moveNext())
        (void)readRingSize(rings);
}

template <class Work> void untilTheProgramEnds(Work work) {
    try {
        work();
    } catch (const platform::ProgramEnded&) {
        // A catalogue error: its message was shown and the program ended.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static test::ScopedRecordingServices* services = new test::ScopedRecordingServices;
    services->messages.clear();
    const QString path = fuzz::scratchFile(QStringLiteral("Zuzaruza.db"), fuzz::bytes(data, size));
    QFile::remove(path + QStringLiteral("-journal"));
    untilTheProgramEnds([&] {
        auto cat = Catalogue::open(path, {});
        readEverything(*cat);
        cat->updateFitExponents(0.5, 2.5);
    });
    untilTheProgramEnds([&] {
        auto cat = Catalogue::open(path);
        readRecords(*cat);
    });
    return 0;
}
