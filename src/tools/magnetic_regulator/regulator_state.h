#pragma once
// The window state of the magnetic regulator, without widgets: the texts of
// its boxes, the tool tips, the two warning labels, the ring list and the
// result grid, with the change events that store each input and rerun the
// design after every edit.
//
// A write into an input box runs that box's change event when the text
// changes, whoever writes it (the user or the program), as the boxes of the
// window do. The guarded events do nothing while `Updating` is set; they set
// it themselves while they rewrite other boxes, which is what keeps a
// frequency written from the period from coming back as a period. The
// unguarded boxes (output current, the two temperatures and the core
// temperature) always run.
//
// Every public action is all or nothing: when a law gives a value that is no
// number (NumericError: a number typed beyond a double, an overflow or a
// division by zero on the way), the state is put back as it was before the
// action, the box typed into included, and the error goes on to the caller.
// The window recomputes on every keystroke, so the state it keeps is that of
// the keystroke before. A figure too long for its box is no error: it shows
// in E notation.
//
// What the state holds is what the boxes show: a box that a relation empties
// holds 0, and Open shows every input as a text that reads as its value.

#include "common/grid/text_grid.h"
#include "tools/magnetic_regulator/regulator_design.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kelmora::regulator {

/// The text boxes of the window: the ten with change events first, then the
/// locked result boxes and the fixed Hc box.
enum class Box : int {
    Voltage,
    VoltageOut,
    Current,
    Freq,
    Period,
    Ton,
    Duty,
    Ta,
    DeltaTmax,
    T,
    TdTb,
    Nmin,
    Nmax,
    Dcu,
    FluxSwingMax,
    Hc,
};
inline constexpr int kBoxCount = 16;

/// The object name of a box ("txtVoltage", ...).
const char* BoxName(Box box);
/// True for the ten boxes that have a change event.
bool IsInputBox(Box box);

/// A warning label: its caption and whether it shows the yellow background
/// (otherwise the button face).
struct WarningLabel {
    std::string caption;
    bool yellow = false;
    bool operator==(const WarningLabel&) const = default;
};

/// The caption of the N warning.
inline constexpr const char* kNoTurnsWarning = "no value for N under given conditions";

/// One entry of the ring list.
struct RingEntry {
    std::string size;             ///< the list text: the row's Size, trimmed
    std::optional<RingData> data; ///< of the first row of that Size; none: no such row
    bool operator==(const RingEntry&) const = default;
};

class RegulatorState {
public:
    /// The boxes as the window is designed: "60", "40", "25" and a maximum
    /// flux swing of "400"; every other box empty; all inputs 0.
    RegulatorState();

    /// The load step after the list is filled with `rings` (at least one):
    /// selects the first size, resets the grid, sets T ambient 60 and ΔTmax
    /// 40, and runs the core temperature and the design.
    void Load(std::vector<RingEntry> rings);

    /// A click on ring `index` of the list: RegulatorToroidChanged. A ring
    /// that is not in the table shows "Database Error" and ends the program.
    void SelectSize(int index);
    /// The user's text in an input box (its change event runs when the text changes).
    void Type(Box box, std::string text);
    /// ApplyRegulatorRecord: selects ring `toroidIndex`, takes the nine
    /// inputs and shows them (ShowRegulatorInputs), with the tool tips of
    /// these inputs, and reruns the design.
    void ApplyRegulatorRecord(int toroidIndex, const RegulatorInputs& inputs);
    /// The check of an entry file: this state with the record applied, worked
    /// out on a copy, so that this state stays as it is whatever the outcome.
    /// Throws, and yields nothing, for what typing would refuse: a ring
    /// position outside the list (std::out_of_range), a ring the table does
    /// not hold (std::invalid_argument: selecting it would end the program),
    /// and inputs whose design, core temperature, td + tb or tool tips are not
    /// finite numbers (NumericError).
    RegulatorState Opened(int toroidIndex, const RegulatorInputs& inputs) const;

    const std::string& text(Box box) const { return texts_[index(box)]; }
    /// The tool tip of a box ("" until one is set).
    const std::string& toolTip(Box box) const { return tips_[index(box)]; }
    const WarningLabel& dutyWarning() const { return dutyWarning_; }
    const WarningLabel& nWarning() const { return nWarning_; }
    const grid::TextGrid& grid() const { return *sharedGrid(); }
    /// The grid as shared data, for a view that keeps it until the next one.
    const std::shared_ptr<const grid::TextGrid>& sharedGrid() const;

    const std::vector<RingEntry>& rings() const { return *rings_; }
    int ToroidIndex() const { return toroidIndex_; }
    const std::string& ToroidSize() const { return toroidSize_; }

    const RegulatorInputs& inputs() const { return in_; }
    double Tcore() const { return tcore_; }
    double TdTb() const { return tdTb_; }
    int Nmin() const { return nmin_; }
    int Nmax() const { return nmax_; }
    /// The last design that found admissible N, whose rows the grid shows;
    /// nullptr when the grid shows none.
    const RegulatorDesign* design() const { return design_.get(); }
    bool Updating() const { return updating_; }

private:
    static std::size_t index(Box box) { return static_cast<std::size_t>(box); }
    template <typename Action> void transact(Action&& action);

    /// A write into a box; its change event runs when the text changes.
    void write(Box box, std::string text);
    /// The write of a figure the window works out, `x` with `digits`
    /// significant digits, as its box shows it (E notation where it is too
    /// long for the box).
    void show(Box box, double x, int digits);
    void changed(Box box);
    template <typename Event> void guardedEvent(Event&& event);
    /// The number the box's text reads, times `scale` (its unit's factor).
    double value(Box box, double scale = 1) const;

    void SelectSizeQuietly(int index);
    void RegulatorToroidChanged();
    void CalcRegulator();
    void CalcBlockingTime();
    void CalcTonFromDuty();
    void CalcDutyFromTon();
    void CalcPeriodFromFreq();
    void CalcFreqFromPeriod();
    void CalcCoreTemp();
    void SetRegulatorTips();
    void InitRegulatorGrid();
    void ShowRegulatorInputs();

    /// One of two boxes that show one value two ways (frequency and period,
    /// on-time and duty factor), as Open finds it.
    struct PairView {
        Box box;
        double value; ///< the stored input
        double scale; ///< the box's unit
        /// What the relation from the other view gives; none where its
        /// condition fails (the relation empties the box).
        std::optional<double> derived;
        std::string derivedText; ///< the text the relation writes
    };
    /// Shows the view that was typed as typed and the other as its relation writes it.
    void ShowPair(const PairView& a, const PairView& b);

    std::array<std::string, kBoxCount> texts_;
    std::array<std::string, kBoxCount> tips_;
    WarningLabel dutyWarning_;
    WarningLabel nWarning_;
    /// The grid of the last design, written when it is first asked for: an
    /// Open or a ring change reruns the design several times, and a design
    /// of thousands of turns takes longer to write than to work out.
    mutable std::shared_ptr<const grid::TextGrid> grid_;
    /// The ring size the grid of design_ names.
    std::string gridSize_;
    std::shared_ptr<const std::vector<RingEntry>> rings_;
    int toroidIndex_ = -1;
    std::string toroidSize_;
    RingData ring_;

    RegulatorInputs in_;
    double tcore_ = 0;
    double tdTb_ = 0;
    /// TdTb was computed from the inputs as they are now.
    bool tdTbCurrent_ = false;
    int nmin_ = 0;
    int nmax_ = 0;
    std::shared_ptr<const RegulatorDesign> design_;
    bool updating_ = false;
};

} // namespace kelmora::regulator
