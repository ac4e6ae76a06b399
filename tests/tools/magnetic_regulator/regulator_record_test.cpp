// Guards RegulatorRecord: the 114-byte layout (header, ring position, the
// nine reals from offset 42), decode → encode giving the same bytes, and the
// refusal of a record of another length, a ring position outside the list or
// a real that is not a finite number.
#include "tools/magnetic_regulator/regulator_record.h"

#include "common/codec/entry_file_error.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

// The file's own namespace: the test program's files may be compiled as one,
// and another file's helpers have the same names.
namespace kelmora::regulator::regulator_record_test {
namespace {

RegulatorRecord Example() {
    RegulatorRecord r;
    r.header = "Magnetic regulator";
    r.ToroidIndex = 1;
    r.inputs = {20, 5, 2, 100000, 1e-5, 4.5e-6, 0.45, 60, 40};
    return r;
}

// The bytes written by hand: the header filled with blanks, 1 as a 16-bit
// integer, each real as its IEEE 754 bit pattern, least significant byte first.
QByteArray ExampleBytes() {
    QByteArray b = QByteArray("Magnetic regulator") + QByteArray(22, ' ');
    b += QByteArray::fromHex("0100");
    b += QByteArray::fromHex("0000000000003440"   // Vin 20
                             "0000000000001440"   // Vout 5
                             "0000000000000040"   // Iout 2
                             "00000000006af840"   // FreqHz 100000
                             "f168e388b5f8e43e"   // CyclePeriod 1e-5
                             "3fabcc94d6dfd23e"   // OnTime 4.5e-6
                             "cdccccccccccdc3f"   // DutyFactor 0.45
                             "0000000000004e40"   // Tamb 60
                             "0000000000004440"); // DeltaTmax 40
    return b;
}

TEST(RegulatorRecord, GoldenBytesAndRoundTrip) {
    const QByteArray bytes = EncodeRegulatorRecord(Example());
    ASSERT_EQ(bytes.size(), 114);
    EXPECT_EQ(bytes.toHex(), ExampleBytes().toHex());
    EXPECT_EQ(DecodeRegulatorRecord(bytes, 2), Example());
    EXPECT_EQ(EncodeRegulatorRecord(DecodeRegulatorRecord(ExampleBytes(), 2)), ExampleBytes());
}

TEST(RegulatorRecord, LongHeaderIsCut) {
    RegulatorRecord r = Example();
    r.header = std::string(45, 'x');
    const QByteArray bytes = EncodeRegulatorRecord(r);
    EXPECT_EQ(bytes.left(40), QByteArray(40, 'x'));
    EXPECT_EQ(bytes.mid(40, 2), QByteArray::fromHex("0100"));
}

TEST(RegulatorRecord, RefusedRecords) {
    const auto withReal = [](int offset, double v) {
        QByteArray b = ExampleBytes();
        std::memcpy(b.data() + offset, &v, sizeof v);
        return b;
    };
    const auto withIndex = [](const char* hex) {
        QByteArray b = ExampleBytes();
        b.replace(40, 2, QByteArray::fromHex(hex));
        return b;
    };
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"one byte short", ExampleBytes().left(113)},
        {"one byte long", ExampleBytes() + '\0'},
        {"ring position -1", withIndex("ffff")},
        {"ring position past the list", withIndex("0200")},
        {"Vin NaN", withReal(42, std::numeric_limits<double>::quiet_NaN())},
        {"FreqHz infinite", withReal(66, std::numeric_limits<double>::infinity())},
        {"DeltaTmax minus infinite", withReal(106, -std::numeric_limits<double>::infinity())},
    };
    for (const auto& c : cases)
        EXPECT_THROW(DecodeRegulatorRecord(c.bytes, 2), codec::EntryFileError) << c.what;
    // Every real is checked, not only the first ones.
    for (int offset = 42; offset < 114; offset += 8)
        EXPECT_THROW(DecodeRegulatorRecord(withReal(offset, std::nan("")), 2),
                     codec::EntryFileError)
            << offset;
}

} // namespace
} // namespace kelmora::regulator::regulator_record_test
