#include "tools/magnetic_regulator/regulator_state.h"

#include "common/numbers/format_significant.h"
#include "common/numbers/leading_number.h"
#include "common/numbers/number_text.h"
#include "common/numbers/numeric_error.h"
#include "common/platform/services.h"
#include "tools/magnetic_regulator/regulator_grid.h"
#include "tools/magnetic_regulator/regulator_texts.h"

#include <stdexcept>
#include <tuple>
#include <utility>

namespace kelmora::regulator {

namespace {

const char* const kBoxNames[kBoxCount] = {
    "txtVoltage", "txtVoltageOut", "txtCurrent",      "txtFreq", "txtperiod", "txtton",
    "txtduty",    "txtTa",         "txtdT",           "txtT",    "txttdtb",   "txtNmin",
    "txtNmax",    "txtdcu",        "txtFluxSwingMax", "txtHc"};

/// A figure the window works out with `digits` significant digits, as its
/// box shows it.
std::string shownSignificant(double x, int digits) {
    return Shown(FormatSignificant(x, digits));
}

/// Whether `text` reads as `value`; a text beyond a double reads as none.
bool readsAs(const std::string& text, double value) {
    try {
        return Val(text) == value;
    } catch (const NumericError&) {
        return false;
    }
}

// Clears a flag when the scope ends, also when an event throws.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

} // namespace

const char* BoxName(Box box) {
    return kBoxNames[static_cast<std::size_t>(box)];
}

bool IsInputBox(Box box) {
    return static_cast<int>(box) <= static_cast<int>(Box::T);
}

RegulatorState::RegulatorState()
    : grid_(std::make_shared<const grid::TextGrid>(regulator::InitRegulatorGrid())),
      rings_(std::make_shared<const std::vector<RingEntry>>()) {
    texts_[index(Box::Ta)] = "60";
    texts_[index(Box::DeltaTmax)] = "40";
    texts_[index(Box::FluxSwingMax)] = "400";
    texts_[index(Box::Hc)] = "25";
}

template <typename Action> void RegulatorState::transact(Action&& action) {
    RegulatorState before = *this;
    try {
        std::forward<Action>(action)();
    } catch (...) {
        *this = std::move(before);
        throw;
    }
}

void RegulatorState::Load(std::vector<RingEntry> rings) {
    if (rings.empty())
        throw std::invalid_argument("the ring list is empty");
    transact([&] {
        rings_ = std::make_shared<const std::vector<RingEntry>>(std::move(rings));
        SelectSizeQuietly(0);
        RegulatorToroidChanged();
        InitRegulatorGrid();
        in_.Tamb = 60;
        in_.DeltaTmax = 40;
        write(Box::Ta, "60");
        write(Box::DeltaTmax, "40");
        CalcCoreTemp();
        CalcRegulator();
    });
}

void RegulatorState::SelectSize(int index) {
    transact([&] {
        SelectSizeQuietly(index);
        RegulatorToroidChanged();
    });
}

void RegulatorState::Type(Box box, std::string text) {
    transact([&] { write(box, std::move(text)); });
}

void RegulatorState::ApplyRegulatorRecord(int toroidIndex, const RegulatorInputs& inputs) {
    transact([&] {
        // Selecting another entry is a click on the list, as in the window.
        if (toroidIndex != toroidIndex_) {
            SelectSizeQuietly(toroidIndex);
            RegulatorToroidChanged();
        }
        in_ = inputs;
        // TdTb is recomputed from these inputs by RegulatorToroidChanged; the
        // events of the unguarded boxes that run before it find no design.
        tdTbCurrent_ = false;
        ShowRegulatorInputs();
    });
}

RegulatorState RegulatorState::Opened(int toroidIndex, const RegulatorInputs& inputs) const {
    if (toroidIndex < 0 || toroidIndex >= static_cast<int>(rings_->size()))
        throw std::out_of_range("ring list index outside the list");
    if (!(*rings_)[static_cast<std::size_t>(toroidIndex)].data)
        throw std::invalid_argument("the ring is not in the ring table");
    // The whole Open, as its apply step will run it.
    RegulatorState opened = *this;
    opened.ApplyRegulatorRecord(toroidIndex, inputs);
    return opened;
}

void RegulatorState::SelectSizeQuietly(int index) {
    if (index < 0 || index >= static_cast<int>(rings_->size()))
        throw std::out_of_range("ring list index outside the list");
    toroidIndex_ = index;
}

void RegulatorState::show(Box box, double x, int digits) {
    write(box, shownSignificant(x, digits));
}

void RegulatorState::write(Box box, std::string text) {
    std::string& current = texts_[index(box)];
    if (current == text)
        return;
    current = std::move(text);
    changed(box);
}

double RegulatorState::value(Box box, double scale) const {
    // A number of kilohertz can be a number too large for hertz.
    return Finite(Val(text(box)) * scale);
}

template <typename Event> void RegulatorState::guardedEvent(Event&& event) {
    if (updating_)
        return;
    FlagScope busy(updating_);
    std::forward<Event>(event)();
}

void RegulatorState::changed(Box box) {
    switch (box) {
    case Box::Voltage:
        guardedEvent([this] {
            in_.Vin = value(Box::Voltage);
            CalcBlockingTime();
            CalcRegulator();
            SetRegulatorTips();
        });
        break;
    case Box::VoltageOut:
        guardedEvent([this] {
            in_.Vout = value(Box::VoltageOut);
            CalcBlockingTime();
            CalcRegulator();
            SetRegulatorTips();
        });
        break;
    case Box::Current:
        in_.Iout = value(Box::Current);
        CalcRegulator();
        break;
    case Box::Freq:
        guardedEvent([this] {
            in_.FreqHz = value(Box::Freq, 1000);
            CalcPeriodFromFreq();
            CalcDutyFromTon();
            CalcBlockingTime();
            CalcRegulator();
            SetRegulatorTips();
        });
        break;
    case Box::Period:
        guardedEvent([this] {
            in_.CyclePeriod = value(Box::Period, 1e-6);
            CalcFreqFromPeriod();
            CalcDutyFromTon();
            CalcBlockingTime();
            CalcRegulator();
            SetRegulatorTips();
        });
        break;
    case Box::Ton:
        guardedEvent([this] {
            in_.OnTime = value(Box::Ton, 1e-6);
            CalcDutyFromTon();
            CalcBlockingTime();
            CalcRegulator();
        });
        break;
    case Box::Duty:
        guardedEvent([this] {
            in_.DutyFactor = value(Box::Duty);
            CalcTonFromDuty();
            CalcBlockingTime();
            CalcRegulator();
        });
        break;
    case Box::Ta:
        in_.Tamb = value(Box::Ta);
        CalcCoreTemp();
        break;
    case Box::DeltaTmax:
        in_.DeltaTmax = value(Box::DeltaTmax);
        CalcCoreTemp();
        break;
    case Box::T:
        CalcRegulator();
        break;
    default:
        break; // result boxes have no events
    }
}

void RegulatorState::RegulatorToroidChanged() {
    const RingEntry& entry = (*rings_)[static_cast<std::size_t>(toroidIndex_)];
    toroidSize_ = entry.size;
    if (!entry.data) {
        platform::showCritical(QStringLiteral("Database Error"), QStringLiteral("Error"));
        platform::endProgram(QStringLiteral("Database Error"));
    }
    ring_ = *entry.data;
    CalcCoreTemp();
    CalcBlockingTime();
    CalcRegulator();
}

void RegulatorState::CalcRegulator() {
    const RegulatorDesign d = regulator::CalcRegulator(in_, tdTb_, tdTbCurrent_, ring_);
    switch (d.outcome) {
    case DesignOutcome::Invalid:
        nmin_ = nmax_ = 0;
        nWarning_ = {};
        write(Box::Nmin, "");
        write(Box::Nmax, "");
        InitRegulatorGrid();
        design_.reset();
        return;
    case DesignOutcome::NoAdmissibleN:
        show(Box::Dcu, 1000 * d.DcuMin, 3);
        nmin_ = nmax_ = 0;
        write(Box::Nmin, "");
        write(Box::Nmax, "");
        write(Box::FluxSwingMax, "");
        nWarning_ = {kNoTurnsWarning, true};
        InitRegulatorGrid();
        design_.reset();
        return;
    case DesignOutcome::Designed:
        break;
    }
    show(Box::Dcu, 1000 * d.DcuMin, 3);
    nmin_ = d.Nmin;
    nmax_ = d.Nmax;
    write(Box::Nmin, std::to_string(d.Nmin));
    write(Box::Nmax, std::to_string(d.Nmax));
    nWarning_ = {};
    show(Box::FluxSwingMax, d.FluxSwingMax, 3);
    CheckRegulatorRows(d);
    grid_.reset();
    gridSize_ = toroidSize_;
    design_ = std::make_shared<const RegulatorDesign>(d);
}

const std::shared_ptr<const grid::TextGrid>& RegulatorState::sharedGrid() const {
    if (!grid_)
        grid_ = std::make_shared<const grid::TextGrid>(RegulatorGrid(*design_, gridSize_));
    return grid_;
}

void RegulatorState::CalcBlockingTime() {
    const std::optional<double> t = regulator::CalcBlockingTime(in_);
    if (!t) {
        // TdTb and the warning keep their state; the design takes no TdTb
        // from inputs that are missing now.
        write(Box::TdTb, "");
        tdTbCurrent_ = false;
        return;
    }
    tdTb_ = *t;
    tdTbCurrent_ = true;
    if (tdTb_ > kDutyWarningTdTb) {
        show(Box::TdTb, 1e6 * tdTb_, 3);
        dutyWarning_ = {};
    } else {
        write(Box::TdTb, "");
        dutyWarning_ = {"condition: Vout/Vin < duty factor < 1 does not apply (Vout/Vin=" +
                            shownSignificant(in_.Vout / in_.Vin, 2) + ")",
                        true};
    }
}

// A relation whose condition fails empties its box, and the value goes with
// the text: a value the box no longer shows would be designed with, saved,
// and shown again by Open as a number the user never saw.

void RegulatorState::CalcTonFromDuty() {
    if (const std::optional<double> t = regulator::CalcTonFromDuty(in_)) {
        in_.OnTime = *t;
        show(Box::Ton, 1e6 * in_.OnTime, 3);
    } else {
        in_.OnTime = 0;
        write(Box::Ton, "");
    }
}

void RegulatorState::CalcDutyFromTon() {
    if (const std::optional<double> d = regulator::CalcDutyFromTon(in_)) {
        in_.DutyFactor = *d;
        // One significant digit: the box shows a rounded figure, the design
        // keeps the exact product.
        show(Box::Duty, in_.DutyFactor, 1);
    } else {
        in_.DutyFactor = 0;
        write(Box::Duty, "");
    }
}

void RegulatorState::CalcPeriodFromFreq() {
    if (const std::optional<double> p = regulator::CalcPeriodFromFreq(in_)) {
        in_.CyclePeriod = *p;
        show(Box::Period, 1e6 / in_.FreqHz, 3);
    } else {
        in_.CyclePeriod = 0;
        write(Box::Period, "");
    }
}

void RegulatorState::CalcFreqFromPeriod() {
    if (const std::optional<double> f = regulator::CalcFreqFromPeriod(in_)) {
        in_.FreqHz = *f;
        show(Box::Freq, 1 / in_.CyclePeriod / 1000, 3);
    } else {
        in_.FreqHz = 0;
        write(Box::Freq, "");
    }
}

void RegulatorState::CalcCoreTemp() {
    const double t = regulator::CalcCoreTemp(in_);
    const std::string shown = GeneralNumber(t);
    tcore_ = t;
    // txtT is unguarded: its change event reruns the design.
    write(Box::T, shown);
}

void RegulatorState::SetRegulatorTips() {
    if (!(in_.Vin > 0))
        return;
    tips_[index(Box::VoltageOut)] = "V out < " + shownSignificant(in_.Vin, 2);
    if (!(in_.Vout > 0))
        return;
    tips_[index(Box::Duty)] = shownSignificant(in_.Vout / in_.Vin, 2) + " < duty factor < 1";
    if (!(in_.FreqHz > 0))
        return;
    tips_[index(Box::Ton)] = shownSignificant(1e6 * in_.CyclePeriod * in_.Vout / in_.Vin, 2) +
                             " < t on < " + shownSignificant(1e6 * in_.CyclePeriod, 2);
}

void RegulatorState::InitRegulatorGrid() {
    grid_ = std::make_shared<const grid::TextGrid>(regulator::InitRegulatorGrid());
}

void RegulatorState::ShowRegulatorInputs() {
    {
        FlagScope busy(updating_);
        // Each box shows a text that reads as the value it holds, so that the
        // boxes show what the file keeps. The guarded boxes ignore these
        // writes and keep the file's values; the unguarded ones read their
        // texts back and get the same values.
        write(Box::Voltage, TypedText(in_.Vin, 1).text);
        write(Box::VoltageOut, TypedText(in_.Vout, 1).text);
        write(Box::Current, TypedText(in_.Iout, 1).text);
        // Of the two views of the frequency and of the on-time, one was
        // typed and the other worked out from it: that one shows as the
        // relation writes it.
        const std::optional<double> period = regulator::CalcPeriodFromFreq(in_);
        const std::optional<double> freq = regulator::CalcFreqFromPeriod(in_);
        ShowPair({Box::Freq, in_.FreqHz, 1000, freq,
                  freq ? shownSignificant(1 / in_.CyclePeriod / 1000, 3) : std::string()},
                 {Box::Period, in_.CyclePeriod, 1e-6, period,
                  period ? shownSignificant(1e6 / in_.FreqHz, 3) : std::string()});
        const std::optional<double> ton = regulator::CalcTonFromDuty(in_);
        const std::optional<double> duty = regulator::CalcDutyFromTon(in_);
        ShowPair({Box::Ton, in_.OnTime, 1e-6, ton,
                  ton ? shownSignificant(1e6 * *ton, 3) : std::string()},
                 {Box::Duty, in_.DutyFactor, 1, duty,
                  duty ? shownSignificant(*duty, 1) : std::string()});
        write(Box::Ta, TypedText(in_.Tamb, 1).text);
        write(Box::DeltaTmax, TypedText(in_.DeltaTmax, 1).text);
    }
    // The tool tips tell the bounds of the inputs now shown, not of those
    // shown before.
    tips_ = {};
    SetRegulatorTips();
    RegulatorToroidChanged();
}

void RegulatorState::ShowPair(const PairView& a, const PairView& b) {
    // A view holds a number typed into its box when a text of the box reads
    // as it; a view worked out from the other holds what the relation gives
    // (0 with an empty box where the relation's condition fails).
    const auto typable = [](const PairView& v) -> std::optional<TypedFigure> {
        try {
            return TypedText(v.value, v.scale);
        } catch (const NumericError&) {
            return std::nullopt;
        }
    };
    const auto derivable = [](const PairView& v) {
        return v.derived ? v.value == *v.derived : v.value == 0;
    };
    const std::optional<TypedFigure> typedA = typable(a);
    const std::optional<TypedFigure> typedB = typable(b);
    // One that does not follow from the other was typed; where neither
    // follows (a file written while an emptied box kept its value), both.
    bool aTyped = !derivable(a);
    bool bTyped = !derivable(b);
    if (!aTyped && !bTyped) {
        // Either may have been typed: the one typed is one that a number
        // typed into its box gives; then the one of fewer digits (a typed
        // number has few, a worked out one as a rule many); then the one
        // whose partner's figure shows its value whole (a duty factor of
        // 0.45 typed shows its on-time as 4.50, never the other way round).
        const auto rank = [](const PairView& partner, const std::optional<TypedFigure>& own,
                             const std::optional<TypedFigure>& partners) {
            return std::tuple{own.has_value(), own ? -own->digits : 0,
                              partners && readsAs(partner.derivedText, Val(partners->text))};
        };
        aTyped = rank(b, typedA, typedB) >= rank(a, typedB, typedA);
        bTyped = !aTyped;
    }
    // A value typed that no text of its box gives cannot be shown as it is held.
    if ((aTyped && !typedA) || (bTyped && !typedB))
        throw NumericError("a stored value that its box cannot show");
    write(a.box, aTyped ? typedA->text : a.derivedText);
    write(b.box, bTyped ? typedB->text : b.derivedText);
}

} // namespace kelmora::regulator
