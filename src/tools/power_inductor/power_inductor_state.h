#pragma once
// The state of the power inductor window without its widgets: the shape, size
// and grade lists, the temperature and core options, the value boxes, the
// three "fix" boxes, the calculation chain every choice ends in, the charts'
// tables and the stored comparison curve with its parameter labels.
//
// The window calls one action per user event and then shows what the state
// holds; every action runs to its end without letting other events in, so a
// chart is never filled from two calculations. Messages go through the
// platform services.

#include "common/platform/services.h"
#include "tools/power_inductor/bh_entries.h"
#include "tools/power_inductor/bh_model.h"
#include "tools/power_inductor/chart_data.h"
#include "tools/power_inductor/gap_laws.h"
#include "tools/power_inductor/gapped_curves.h"
#include "tools/power_inductor/value_boxes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace kelmora::power_inductor {

/// A list box: its items, the selected row (-1 none) and whether it shows.
struct ListState {
    QStringList items;
    int current = -1;
    bool visible = true;
    QString currentText() const {
        return current >= 0 && current < items.size() ? items[current] : QString();
    }
};

/// The values the calculation works with (SI units, 32-bit where the laws hold
/// them so) and what it produced.
struct Design {
    CoreDimensions dims;
    float initialPerm = 0;  ///< µi of the grade at the temperature
    float effPerm = 0;      ///< µe: as typed, or as the window set it (shown rounded)
    float effPermMax = 0;   ///< µe at the minimum gap
    float indFactor = 0;    ///< AL, H
    float indFactorMax = 0; ///< AL at µe max, H (the input limits use it)
    double gapLength = 0;   ///< m
    BHTable table;
    GappedCurves curves;
    bool hasCurve = false;   ///< the curves belong to the present choices
    bool calculated = false; ///< a calculation has given µe, AL and the gap
    QString tableKey;        ///< the BHmath key `table` was built from
    /// The box µe, AL and the gap follow from, as the design holds its value
    /// (`effPerm`, `indFactor`, `gapLength`): as typed, or as the window set it
    /// (the load's half of µe max, a limit OK took, a µe or AL held over a
    /// change of core), never read back from the box that shows it rounded.
    /// The other two are worked out from it.
    Box input = Box::Mue;
};

/// The two label columns of the frame "parameters of stored graph".
struct StoredParameters {
    std::array<QString, 12> captions; ///< Label1(0..11)
    std::array<QString, 12> values;   ///< value(0..11)
};

class PowerInductorState {
public:
    PowerInductorState();

    /// The load step: the shape list from the catalogue, the first shape, size
    /// and grade chosen and calculated (µe at half its maximum), no stored curve.
    void load();

    // User actions, one per event of the window.
    /// A shape or a size clicked. A size whose dimensions no box holds (a
    /// damaged catalogue's) gives "Calculation error" and nothing of it is
    /// taken: the lists stay on the shape and size the boxes show, so that the
    /// file the window writes names the size its design was made of.
    void clickShape(int row);
    void clickSize(int row);
    /// The calculation chain for the grade in that row.
    void clickGrade(int row);
    void chooseTemperature(Temperature t);
    void chooseCoreSource(CoreSource source);
    /// "fix" beside µe (modfixper2) and beside AL (modfixind2): exactly one is ticked after a
    /// click.
    void clickFixPermeability(bool ticked);
    void clickFixInductance(bool ticked);
    /// "fix" beside the gap (modenbgap2): enables the gap box.
    void clickEnableGap(bool ticked);
    /// The hidden "Corrected" box: the low-field correction on or off (used from the next
    /// calculation).
    void clickCorrected(bool ticked);
    /// A tab of the chart container chosen.
    void clickTab(int tab);
    void clickStore();
    void clickClear();
    /// Point `point` of series `series` (0 current, 1 stored) of the chart on `tab` selected.
    void selectPoint(int tab, int series, int point);
    /// The chart on `tab` pressed away from its curves: its read-out is blanked.
    void blankPoint(int tab);

    /// A box text as the user types it; nothing is recalculated. A disabled box
    /// (and the µi box) takes no typing. Another box typed in and not left is
    /// checked first, as leaving it would: no typed text stands unchecked.
    void typeBoxText(Box box, const QString& text);
    /// Runs the check of a box typed in and not left yet, as leaving it would:
    /// Save and Print use the texts the boxes show, and those must be the design's.
    void commitTyping();
    /// The box typed in and not left yet, whose text is not the design's yet.
    std::optional<Box> typingBox() const { return typed_; }
    /// The user leaves an input box (Enter or the focus moved on). Another box typed in
    /// and not left is checked first, as leaving it would. The box's typed text is read
    /// (a box only left holds the value the design holds, which it may show rounded) and
    /// held against the box's limits, a question for each limit passed (OK takes the
    /// limit, Cancel the value the box had), then the values that follow from the box,
    /// the gap, the curves and the chart are calculated again. Every value shown
    /// afterwards belongs to one design. A disabled box, and the µi box, do nothing.
    void leaveBox(Box box);

    /// What the entry file keeps of the window.
    BHEntries entries() const;
    /// The state with a saved design put back, worked out on a copy: the choices with
    /// what their reactions give, the box texts, the fix boxes, the tab, the stored
    /// curve and its titles, then the chain once from the input of µe, AL and the
    /// gap: the one whose text gives back all three saved texts, or a µe between
    /// the three texts' roundings (µe as the window set it), else (another
    /// catalogue's dimensions) a typed text or the value the fix boxes hold, the
    /// other two worked out again, with the message of a gap beyond the leg. Throws
    /// codec::EntryFileError::corrupted() for entries that typing would not give:
    /// a choice the catalogue's lists do not hold, a user-defined dimension below
    /// its box's limit (other than the catalogue size's, which the option takes
    /// over), a text that is not a number, an input (or a box open to typing)
    /// beyond its box's limits, a chain that would set µe to its maximum or not be
    /// finite.
    PowerInductorState opened(const BHEntries& entries) const;
    /// Takes a state opened() gave, with the messages the saved design calls for
    /// (a core without calculable grades; a design worked out again that its
    /// chain warns of).
    void take(PowerInductorState&& opened);
    /// take(opened(entries)): nothing changes when the entries are refused.
    void restore(const BHEntries& entries);

    // What the window shows.
    const ListState& shapes() const { return shapes_; }
    const ListState& sizes() const { return sizes_; }
    const ListState& grades() const { return grades_; }
    QString boxText(Box box) const { return texts_[index(box)]; }
    /// The value in SI units that the design holds for a box.
    double boxValue(Box box) const;
    bool boxEnabled(Box box) const { return enabled_[index(box)]; }
    Temperature temperature() const { return temperature_; }
    CoreSource coreSource() const { return source_; }
    bool userDefined() const { return source_ == CoreSource::UserDefined; }
    bool fixPermeability() const { return fixPermeability_; }
    bool fixInductance() const { return fixInductance_; }
    bool enableGap() const { return enableGap_; }
    bool corrected() const { return corrected_; }
    /// The data-sheet button shows with the catalogue lists.
    bool datasheetVisible() const { return source_ == CoreSource::Catalogue; }
    const QString& datasheetName() const { return datasheetName_; }
    int currentTab() const { return currentTab_; }
    /// What the chart on `tab` draws since its last fill, and a count of its fills.
    const ChartTable& chart(int tab) const { return charts_[static_cast<std::size_t>(tab)]; }
    int chartFills(int tab) const { return fills_[static_cast<std::size_t>(tab)]; }
    /// The read-out label of each tab (BHselected, Muselected, ALselected, I2Lselected).
    const QString& pointText(int tab) const { return pointTexts_[static_cast<std::size_t>(tab)]; }
    /// Why no current curve is drawn ("" while there is one).
    const QString& curveNote() const { return curveNote_; }
    const StoredParameters& storedParameters() const { return parameters_; }
    const StoredCurve& storedCurve() const { return stored_; }

    // The calculation's state, for the input limits, the entry file and the export.
    const Design& design() const { return design_; }
    QString tempPrefix() const;
    const QString& bhKey() const { return bhKey_; }
    const QString& gradeName() const { return gradeName_; }
    const QString& sizeGrades() const { return sizeGrades_; }
    const QString& dbFolder() const { return dbFolder_; }
    bool loadDone() const { return loadDone_; }
    /// How many times the calculation chain ran (once per change).
    int calculations() const { return calculations_; }

    /// Makes tab n the shown one and fills its chart from the current and the
    /// stored curve.
    void ShowGraph(int tab);

private:
    static std::size_t index(Box box) { return static_cast<std::size_t>(box); }
    void ListShapes();
    void ListSizes();
    void ReadCoreDimensions();
    /// ReadCoreDimensions; false, with "Calculation error" and nothing changed,
    /// for a size whose dimensions no box holds.
    bool readDimensionsGuarded();
    /// The size in that row chosen, its grades listed and calculated; false,
    /// with the size chosen before kept, where no box holds its dimensions.
    bool chooseSize(int row);
    void ReadBHMaterials();
    void ListGrades();
    /// The chain after the grade is chosen: table, limits, µe and AL from the
    /// input box, gap, curves. A typed gap gives way to the held value, as the gap
    /// is solved again, unless `keepGap` (a typed gap put back by a load). A
    /// numeric error gives "Calculation error" and leaves the design as it was;
    /// while an entry file is checked it reaches Open.
    void runChain(bool keepGap = false);
    /// The chain's steps: buildTable, then followTable.
    void chainSteps(bool keepGap);
    /// The chosen grade's table and the limits of µe for it.
    void buildTable();
    /// buildTable where the table and the limits have values for the present
    /// dimensions; false, with nothing changed, where they have none.
    bool buildTableWhereItHasValues();
    /// µe and AL from the input held to the table's limits, the gap, the curves.
    void followTable(bool keepGap);
    /// A message of the chain (exclamation icon). While an entry file is checked,
    /// the refusal of the input tried, whose values would not give the chain
    /// without it; a message `fileMayCarry` (a gap beyond the leg, which a
    /// change of core also gives) is kept for the design worked out again.
    void notice(const QString& text, bool fileMayCarry = false);
    /// The end of every calculation: the gap for µe (unless the gap is the input),
    /// the curves and the chart. No curve while no grade is chosen or the table is
    /// another grade's.
    void recalculate();
    /// The box whose value the "fix" boxes hold when the core changes: µe while
    /// modfixper2 is ticked, else AL.
    Box heldBox() const { return fixPermeability_ ? Box::Mue : Box::Al; }
    /// Other dimensions than `before`: the design follows the held value from
    /// here on, µe or AL as the design holds it.
    void holdOverNewDimensions(const CoreDimensions& before);
    /// The maximum a µe input is held to: µe max rounded to a whole number, as
    /// typing takes µe (251 passes for 250.6 and is used as typed), or µe max
    /// itself, as every table build holds the µe it carries over.
    enum class Maximum { Typed, Exact };
    /// The µe the input asks for, and whether it lies within µe max.
    struct Asked {
        float mue = 0;
        bool within = false;
    };
    Asked askedPermeability(Maximum limit = Maximum::Typed) const;
    /// µe and AL from the input, written into the other boxes; a µe
    /// beyond its maximum is set to it (with its message when `announce`), and µe
    /// becomes the input.
    void followInput(bool announce, Maximum limit = Maximum::Typed);
    /// µe at its maximum (its box shows it rounded), the input from here on.
    void takeMaximum();
    // The checks of the input boxes (input_limits.cpp). `before` is the state
    // the run started from, which a Cancel puts back.
    struct Snapshot {
        Design design;
        std::array<QString, kBoxCount> texts;
    };
    void checkDimension(Box box, double typed, const Snapshot& before);
    void checkLegLength(double typed, const Snapshot& before);
    void checkPermeability(double typed, const Snapshot& before);
    void checkInductanceFactor(double typed, const Snapshot& before);
    void checkGap(double typed, const Snapshot& before);
    /// The held µe or AL against its maximum after a dimension changed.
    void heldValueCheck(Box box, const Snapshot& before);
    /// OK on the held-value question: the dimension at which the held value just
    /// reaches its maximum; false when there is none between the typed and the
    /// previous dimension.
    bool limitDimension(Box box, double previous);
    /// A Cancel: the design and the boxes as they were before the box was left.
    void cancel(const Snapshot& before);
    /// opened() without turning a numeric error into the refusal.
    PowerInductorState openedDesign(const BHEntries& entries) const;
    /// Of opened(), on the state with the file's choices: µe, AL and the gap
    /// from the one of the three whose text gives back all three saved texts,
    /// or the design worked out again. Throws NumericError where the chain has
    /// no finite value for the file's design.
    PowerInductorState designOfTexts(const BHEntries& entries) const;
    /// Of opened(), on the state with the file's choices: whether the chain of
    /// the choice has finite values from µe at half its maximum, as the first
    /// calculation of a choice starts.
    bool startHasValues() const;
    /// Of opened(), without a design to work out (no grade, or a chain without
    /// finite values): the saved texts as the values they read, no curve.
    void takeSavedTexts(const BHEntries& entries, const QString& note);
    /// µe max (and AL max) for the present dimensions.
    void updateMaxima();

    /// µi and µe max of the grade; at the first calculation µe set to the exact
    /// half of the maximum, which its box shows rounded.
    void SetPermeabilityLimits();
    /// The gap for µe, shown in the gap box; limited to the leg length.
    void CalcGapFromPermeability();
    void setBox(Box box, double value) { texts_[index(box)] = power_inductor::boxText(box, value); }
    /// No curve for the present choices: the charts lose their current curve.
    void dropCurve(const QString& note);
    void ShowStoredParameters();
    void ClearStoredParameters();

    ListState shapes_, sizes_, grades_;
    std::array<QString, kBoxCount> texts_;
    std::array<bool, kBoxCount> enabled_{};
    Temperature temperature_ = Temperature::C25;
    CoreSource source_ = CoreSource::Catalogue;
    bool fixPermeability_ = true;
    bool fixInductance_ = false;
    bool enableGap_ = false;
    bool corrected_ = true;
    bool loadDone_ = false;
    bool checking_ = false; ///< an entry file is being checked on this copy
    /// While an entry file is checked: the chain's messages a file may carry,
    /// shown when the window takes the copy; none, while every message refuses
    /// the input tried.
    std::optional<std::vector<platform::Message>> warnings_;
    std::optional<Box> typed_; ///< a box typed in and not left yet
    QString untyped_;          ///< the text that box showed before the typing

    QString dbFolder_;
    QString shapeTable_;
    QString sizeName_;
    QString sizeGrades_;
    QString datasheetName_;
    QStringList bhMaterialNames_;
    QString gradeName_;
    QString bhKey_;

    Design design_;
    int calculations_ = 0;
    int currentTab_ = 0;
    std::array<ChartTable, kTabCount> charts_;
    std::array<int, kTabCount> fills_{};
    std::array<QString, kTabCount> pointTexts_;
    QString curveNote_;
    StoredCurve stored_;
    StoredParameters parameters_;
};

/// The value the design holds for a box (SI units), and setting it.
double designValue(const Design& design, Box box);
void setDesignValue(Design& design, Box box, double value);

/// The title Label1(k) of row k of the stored-graph frame ("shape: ", ..., "Gap Length: ").
QString storedCaption(int k);

/// "025_", "100_" or "140_": the BHmath key prefix of a temperature.
QString tempPrefix(Temperature t);
/// The grades the list offers: the `BHmath` names with the temperature's prefix, and
/// for a catalogue core only those the size's grade list holds, in `BHmath` order.
QStringList calculableGrades(const QStringList& bhMaterialNames, Temperature t,
                             const QString& sizeGrades, bool userDefined);

/// Messages of the window (empty title, exclamation icon unless said otherwise).
QString notAvailableMessage();
QString permeabilityMaximumMessage();
QString gapLimitedMessage();
QString nothingToStoreMessage();

/// Notes shown on the charts when they have no current curve.
QString noGradeNote();
QString noCurveNote();
QString noCoreNote();

} // namespace kelmora::power_inductor
