#pragma once
// The typed entries of the transformer core selection: what the window reads
// from its boxes before a search, a graph or a report.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kelmora::coresel {

/// Converter type; the value is the index of the type list.
enum class ConverterType : int { Flyback = 0, Forward = 1, PushPull = 2 };

/// Number of core families the search offers.
inline constexpr int kFamilyCount = 22;

/// One searchable core family: check-box caption, family code and size table.
struct CoreFamily {
    std::string_view caption;
    int code;
    std::string_view table;
};

/// The families in their fixed order: search order, keyboard order, entry-file order.
extern const std::array<CoreFamily, kFamilyCount> kCoreFamilies;

/// The list item that selects every grade.
inline constexpr std::string_view kAllGrades = "All";

/// The entries, read as the numbers at the start of the box texts.
struct CoreSelectionInputs {
    double minPowerW = 0;
    double maxPowerW = 0;
    double fKHz = 0;
    double tAmbC = 0;
    double dTK = 0;
    double creepageMm = 0;
    double copperFill = 0;
    double duty = 0;
    /// Preferred air gap in µm; empty when the box reads "MAX" (no preference).
    std::optional<double> preferredGapUm;
    ConverterType type = ConverterType::Forward;
    std::string ferrite{kAllGrades}; ///< "All" or one grade name
    std::array<bool, kFamilyCount> families{};
};

} // namespace kelmora::coresel
