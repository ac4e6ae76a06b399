// RegulatorRecord from any bytes: the decoder refuses with EntryFileError or
// yields a record whose fields encode to the same bytes again (the header
// aside, whose trailing blanks are not kept); a design that meets a value that
// is no number throws NumericError; and a record it yields, checked the way
// Open checks it, is refused whenever its design throws, and otherwise shows
// its inputs and design: never a NaN or an infinity in a box or the grid. A design of
// more than 2000 rows (a tiny current gives up to 32767) is checked through
// the design alone: formatting its grid takes longer than a fuzz input may
// under the sanitizers; the unit tests cover that grid.

#include "support/fuzz_support.h"
#include "tools/magnetic_regulator/regulator_record.h"
#include "tools/magnetic_regulator/regulator_state.h"

#include "common/codec/entry_file_error.h"
#include "common/numbers/numeric_error.h"

#include <string>

using namespace kelmora;
using namespace kelmora::regulator;

namespace {

// As many rings as the program's catalogue lists for SK61.
constexpr int kRings = 16;
constexpr std::size_t kMostRowsReplayed = 2000;

RingData ring(int i) {
    return RingDataFromMillimetres(25 + i, 8 + i, 200 + 40 * i, 10 + i, 6 + i, 4);
}

bool showsANumberThatIsNone(const std::string& text) {
    return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos ||
           text.find("NaN") != std::string::npos || text.find("Inf") != std::string::npos;
}

RegulatorState loadedState() {
    std::vector<RingEntry> rings;
    for (int i = 0; i < kRings; ++i)
        rings.push_back({std::string(1, 'T').append(std::to_string(10 + i)), ring(i)});
    RegulatorState s;
    s.Load(std::move(rings));
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray in = fuzz::bytes(data, size);
    RegulatorRecord record;
    try {
        record = DecodeRegulatorRecord(in, kRings);
    } catch (const codec::EntryFileError&) {
        return 0;
    }
    fuzz::check(in.size() == kRegulatorRecordLength, "a record of another length was accepted");
    const QByteArray again = EncodeRegulatorRecord(record);
    fuzz::check(again.mid(kToolHeaderWidth) == in.mid(kToolHeaderWidth),
                "the fields do not encode to the same bytes");
    fuzz::check(DecodeRegulatorRecord(again, kRings) == record,
                "the encoded record reads otherwise");

    RegulatorDesign design;
    bool designThrew = false;
    try {
        const std::optional<double> tdTb = CalcBlockingTime(record.inputs);
        design = CalcRegulator(record.inputs, tdTb.value_or(0), tdTb.has_value(),
                               ring(record.ToroidIndex));
    } catch (const NumericError&) {
        designThrew = true;
    }
    fuzz::check(design.Nmax <= kMostTurns, "more turns than 16 bits count");
    fuzz::check(design.rows.size() == (design.outcome == DesignOutcome::Designed
                                           ? static_cast<std::size_t>(design.Nmax - design.Nmin + 1)
                                           : 0u),
                "rows other than Nmin..Nmax");
    if (design.rows.size() > kMostRowsReplayed)
        return 0;

    static const RegulatorState loaded = loadedState();
    RegulatorState state;
    try {
        state = loaded.Opened(record.ToroidIndex, record.inputs);
    } catch (const NumericError&) {
        return 0;
    }
    fuzz::check(!designThrew, "Open took a file whose design is no number");
    fuzz::check(state.inputs() == record.inputs, "the replay did not keep the file's inputs");
    fuzz::check(!state.Updating(), "the replay left the state busy");
    for (int i = 0; i < kBoxCount; ++i)
        fuzz::check(!showsANumberThatIsNone(state.text(static_cast<Box>(i))),
                    "a box shows a value that is not a number");
    for (int r = 0; r < state.grid().rows(); ++r)
        for (int c = 0; c < state.grid().columns(); ++c)
            fuzz::check(!showsANumberThatIsNone(std::string(state.grid().text(r, c))),
                        "the grid shows a value that is not a number");
    return 0;
}
