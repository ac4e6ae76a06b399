// The load step and the list events of the inductor window: core types,
// grades and sizes from the catalogue.
#include "tools/inductor/choke_model.h"

#include "catalogue/catalogue.h"
#include "catalogue/layout.h"
#include "common/numbers/numeric_error.h"
#include "common/platform/guard.h"
#include "tools/inductor/choke_catalogue.h"

namespace kelmora::inductor {

// Indexed by the choke type: reportInput takes entry 1 for a common mode choke and entry 0 for
// anything else.
const std::array<const char*, 2> kChokeTypeItems = {"Inductor", "Common mode choke"};
// Entry 0 or 1 by the design's windingType; reportInput takes the ring cores' list below instead
// when the core is a ring.
const std::array<const char*, 2> kWindingItems = {"1 section coil former", "2 section coil former"};
const std::array<const char*, 2> kWindingToroidItems = {"Single-layer winding", "Fully wound"};
// reportInput takes entry 1 for kWithoutAirgap and entry 0 otherwise.
const std::array<const char*, 2> kOptimItems = {"Minimum core size with airgap",
                                                "Minimum core size without airgap"};
// chooseFace indexes this list (0 polished, 1 ground), and the chosen text is what ParGapFor turns
// into the parasitic gap.
const std::array<const char*, 2> kMatFaceItems = {"polished", "ground"};

namespace {

// Declared noreturn, so a caller whose catalogue lookup failed never goes on to use the missing
// record.
[[noreturn]] void endWith(const char* message, const char* title) {
    platform::showCritical(QString::fromUtf8(message), QString::fromUtf8(title));
    platform::endProgram(QString::fromUtf8(message));
}

// Refuses -1, the "nothing selected" value, as well as any index past the end: index 3 of a
// 3-entry list is out.
bool inList(int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

} // namespace

/// Runs an event's work on the state. A numeric error, or a result that is
/// not finite, puts the state back as it was and says "Calculation error".
/// Events that run inside another event's work are not guarded again.
bool ChokeWindowModel::guard(const std::function<void()>& work) {
    // Inside another event's work the outer guard already holds a snapshot; an error thrown here
    // goes up to it, and it undoes the whole outer event.
    if (depth_ > 0) {
        work();
        return true;
    }
    return guardAlways(work);
}

bool ChokeWindowModel::guardAlways(const std::function<void()>& work) {
    // The whole state is copied before the work, because the work may change any part of it.
    const ChokeWindowState before = s_;
    // Raises depth_ for the work's duration and lowers it in its destructor, so every exit from
    // the block leaves depth_ as it was.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    bool done = false;
    {
        const Depth inside(depth_);
        // The finiteness check runs inside the guarded work, so a non-finite result is refused in
        // the same way as a thrown numeric error.
        done = platform::guarded(
            [&] {
                work();
                if (!ResultsFinite(s_.design))
                    throw NumericError("Overflow");
            },
            platform::kCalculationError, platform::kCalculationErrorTitle);
    }
    if (!done) {
        // serial_ lies outside the state and is not rolled back, so the serials given below are
        // larger than any the view has already seen.
        s_ = before;
        // The boxes may show texts written during the refused work; a box the
        // user is typing in shows the user's text, which stays unchecked.
        for (BoxState& b : s_.boxes)
            if (!b.edited)
                b.serial = ++serial_;
    }
    return done;
}

// Program-written text is not a user edit, so leftBox skips this box until the user types in it
// again.
void ChokeWindowModel::setText(Box box, const std::string& text) {
    BoxState& b = boxState(box);
    b.text = text;
    b.serial = ++serial_;
    b.edited = false;
}

// Clears the request as it returns it, so the window moves the focus only once per request.
std::optional<Box> ChokeWindowModel::takeFocus() {
    std::optional<Box> f = s_.focus;
    s_.focus.reset();
    return f;
}

void ChokeWindowModel::load() {
    guard([this] {
        // With fix unticked and no size selected, ClearChokeResults below only zeroes the results.
        s_ = ChokeWindowState{};
        ClearChokeResults();
        catalogue::Catalogue& cat = catalogue::shared();
        s_.shapes = ReadShapes(cat);
        s_.wires = ReadWires(cat);
        if (s_.shapes.empty()) {
            s_.shapeList = {"No shapes available"};
            platform::endProgram(QStringLiteral("No shapes available"));
        }
        // InsertSorted keeps the list sorted while the shapes are read in stored order.
        for (const catalogue::ShapeRecord& shape : s_.shapes)
            InsertSorted(s_.shapeList, shape.shape);
        // Order matters: the shape sets gapCount and gappable, which optimClicked and
        // EnableDisableObjects then read, and it also fills and selects the first grade.
        shapeClicked(0);
        chokeTypeClicked(kInductor);
        optimClicked(kWithAirgap);
        s_.reserved = 0;
        windingClicked(0);
        windingToroidClicked(0);
        // No size is shown until Go fills the size list.
        s_.sizeSel = -1;
    });
}

// A new shape drops "fix", because the fixed size belonged to the previous shape's table.
void ChokeWindowModel::shapeClicked(int row) {
    if (!inList(row, s_.shapeList.size()))
        return;
    guard([&] {
        s_.shapeSel = row;
        ChokeShapeChanged();
        s_.fixTicked = false;
        s_.design.sizeFixed = false;
        EnableDisableObjects();
    });
}

// Re-applies the selected shape without touching "fix".
void ChokeWindowModel::shapeActivated() {
    if (s_.shapeSel < 0)
        return;
    guard([&] {
        ChokeShapeChanged();
        EnableDisableObjects();
    });
}

void ChokeWindowModel::gradeClicked(int row) {
    if (!inList(row, s_.gradeList.size()))
        return;
    guard([&] {
        s_.gradeSel = row;
        ChokeMaterialChanged();
    });
}

void ChokeWindowModel::gradeActivated() {
    if (s_.gradeSel < 0)
        return;
    guard([&] { ChokeMaterialChanged(); });
}

// Not guarded, because it changes only the selection; reportInput then leaves out the grade name.
void ChokeWindowModel::gradeMadeUserDefined() {
    s_.gradeSel = -1;
}

void ChokeWindowModel::ChokeShapeChanged() {
    ChokeDesign& d = s_.design;
    s_.shapeIndex = static_cast<std::int16_t>(s_.shapeSel);
    d.shapeName = s_.shapeList[static_cast<std::size_t>(s_.shapeSel)];
    const catalogue::ShapeRecord* shape = FindShape(s_.shapes, d.shapeName);
    if (!shape)
        endWith("Database Error", "Error");
    d.faceCount = shape->faceCount;
    d.gapPosition = shape->gapPosition;
    // A core can take a gap only when it has at least one mating face.
    d.gappable = d.faceCount >= 1;
    d.gapCount = shape->gapCount;
    // Example: a shape with gapCount 2 and the airgap choice gets gapMode 2, which the display
    // shows as spacer gaps in both legs.
    d.gapMode = d.optimChoice == kWithAirgap ? d.gapCount : std::int16_t{0};

    // The type's name is looked up among the catalogue's tables, never run as a query.
    std::vector<SizeRow> rows = ReadSizeTable(catalogue::shared(), d.shapeName);
    s_.gradeList.clear();
    s_.gradeSel = -1;
    s_.sizeList.clear();
    s_.sizeSel = -1;
    if (rows.empty())
        endWith("Database error", "error");
    std::vector<std::string> grades = CollectGrades(rows);
    d.sizes = SizeCursor(std::move(rows));
    // Collecting the grades walked the whole table.
    d.sizes.moveToEnd();
    if (grades.empty())
        endWith("Database error", "error");
    s_.gradeList = std::move(grades);
    s_.gradeSel = 0;
    ChokeMaterialChanged();
}

void ChokeWindowModel::ChokeMaterialChanged() {
    ChokeDesign& d = s_.design;
    // Callers guarantee that gradeSel is a valid index: the row is checked first, or it is 0 after
    // a non-empty grade list was stored.
    s_.gradeIndex = static_cast<std::int16_t>(s_.gradeSel);
    s_.gradeName = s_.gradeList[static_cast<std::size_t>(s_.gradeSel)];
    const std::optional<catalogue::MaterialRecord> grade =
        FindGrade(catalogue::shared(), s_.gradeName);
    if (!grade)
        endWith("Database error", "error");
    s_.matingFaceText = grade->matingFace;
    d.mui = grade->muInitial;
    d.bsat25 = grade->bsat25;
    d.bsat100 = grade->bsat100;
    d.curieTemp = grade->curieTemp;
    // Written here directly, since no result display follows a grade change.
    setText(Box::Mui, SignificantInBox(d.mui, 3));
    d.parGap = ParGapFor(s_.matingFaceText);
    // The face list's own text then replaces the catalogue's text, and the parasitic gap is
    // recomputed from it.
    chooseFace(grade->isPolished() ? 0 : 1);
    // Computed only after the grade's saturation and Curie values are stored in the design it is
    // given.
    d.tmax = HighestTmax(d);
    setText(Box::Tmax, MaskedInBox(d.tmax, "####0"));
}

void ChokeWindowModel::faceClicked(int index) {
    if (!inList(index, kMatFaceItems.size()))
        return;
    guard([&] { chooseFace(index); });
}

void ChokeWindowModel::chooseFace(int index) {
    s_.faceSel = index;
    s_.faceIndex = static_cast<std::int16_t>(index);
    s_.matingFaceText = kMatFaceItems[static_cast<std::size_t>(index)];
    s_.design.parGap = ParGapFor(s_.matingFaceText);
}

void ChokeWindowModel::sizeClicked(int index) {
    if (!inList(index, s_.sizeList.size()))
        return;
    guard([&] {
        s_.sizeSel = index;
        ChokeSizeChanged();
        ShowChokeResults();
    });
}

// Not guarded: ShowChokeResults calls it from inside guarded work.
void ChokeWindowModel::selectSize(int index) {
    // Selecting nothing in an empty list, or the entry already selected, does nothing.
    if (!inList(index, s_.sizeList.size()) || index == s_.sizeSel)
        return;
    s_.sizeSel = index;
    ChokeSizeChanged();
}

void ChokeWindowModel::ChokeSizeChanged() {
    if (s_.sizeSel < 0)
        return;
    ChokeDesign& d = s_.design;
    d.sizeIndex = static_cast<std::int16_t>(s_.sizeSel);
    d.sizeName = s_.sizeList[static_cast<std::size_t>(s_.sizeSel)];
    // findFirst moves the cursor, and current() below reads the row it points at.
    if (!d.sizes.findFirst(d.sizeName))
        endWith("Database Error", "Error");
    const SizeRow& row = d.sizes.current();
    d.coreLe = row.le;
    d.coreAe = row.ae;
    d.coreAmin = row.amin;
    d.coreVe = row.ve;
}

void ChokeWindowModel::FillChokeSizeList() {
    ChokeDesign& d = s_.design;
    // The list runs from the search's minimum size to the end of the table; ShowChokeResults then
    // selects the designed entry.
    s_.sizeList.clear();
    s_.sizeSel = -1;
    if (!d.sizes.findFirst(d.minSizeName))
        endWith("Database Error", "Error");
    for (; !d.sizes.eof(); d.sizes.moveNext())
        s_.sizeList.push_back(d.sizes.current().name);
}

} // namespace kelmora::inductor
