// The window's side of the entry file: what is saved, and how a saved design
// comes back, worked out in full before anything of the window changes.
#include "tools/power_inductor/power_inductor_state.h"

#include "catalogue/catalogue.h"
#include "common/codec/entry_file_error.h"
#include "common/numbers/numeric_error.h"
#include "common/platform/services.h"
#include "tools/power_inductor/size_rows.h"

#include <cmath>
#include <optional>

namespace kelmora::power_inductor {

namespace {

[[noreturn]] void refuse() {
    throw codec::EntryFileError::corrupted();
}

/// The design inputs that a load puts into the chain.
struct Inputs {
    float effPerm = 0;
    float indFactor = 0;
    double gapLength = 0;
    bool gapTyped = false; ///< the gap is the saved text, not solved again
    bool matches = false;  ///< gives back every saved µe, AL and gap text
};

/// A saved text and a value show the same in their box.
bool sameShown(Box box, const QString& saved, double value) {
    const BoxReading r = readBox(box, saved);
    return !r.refused && boxText(box, r.value) == boxText(box, value);
}

/// The design one µe gives (with a typed gap, or the gap solved for it), and
/// whether it gives back the saved texts; none when that µe makes no design.
std::optional<Inputs> tryInputs(float mue, std::optional<double> typedGap, float mui,
                                const CoreDimensions& dims, const BHEntries& e) {
    if (!std::isfinite(mue) || !(mue > 0) || !(mue < mui))
        return std::nullopt;
    try {
        Inputs in;
        in.effPerm = mue;
        in.indFactor = ALFromPermeability(mue, dims);
        if (typedGap) {
            in.gapLength = *typedGap;
            in.gapTyped = true;
        } else if (SolveFringedGap(in.gapLength, IdealGap(mue, mui, dims), dims) ==
                   GapSolve::LimitedByLeg) {
            return std::nullopt;
        }
        if (!std::isfinite(in.indFactor) || !std::isfinite(in.gapLength))
            return std::nullopt;
        const auto text = [&](Box b) { return e.texts[static_cast<std::size_t>(b)]; };
        in.matches = sameShown(Box::Mue, text(Box::Mue), mue) &&
                     sameShown(Box::Al, text(Box::Al), in.indFactor) &&
                     (in.gapTyped || sameShown(Box::Lg, text(Box::Lg), in.gapLength));
        return in;
    } catch (const NumericError&) {
        return std::nullopt;
    }
}

/// µe, AL and the gap from the saved texts. The record keeps them rounded, so
/// the input that gives back all three texts is taken, in the order in which
/// the user is likely to have typed it: a gap (while the gap box is enabled),
/// then the box the "fix" boxes leave enabled (AL while µe is fixed, else µe),
/// then the other one. When none does, the value the chain keeps: µe while it
/// is fixed, AL otherwise.
std::optional<Inputs> designInputs(const BHEntries& e, float mui, const CoreDimensions& dims) {
    const auto text = [&](Box b) { return e.texts[static_cast<std::size_t>(b)]; };
    std::optional<Inputs> fromGap, fromAL, fromMue;
    if (e.enableGap) {
        const double gap = readBox(Box::Lg, text(Box::Lg)).value;
        if (!belowLimit(gap, minGap()) && !aboveLimit(gap, dims.legLength))
            fromGap =
                tryInputs(static_cast<float>(PermeabilityOfGap(gap, mui, dims)), gap, mui, dims, e);
    }
    const auto al = static_cast<float>(readBox(Box::Al, text(Box::Al)).value);
    if (al > 0) {
        fromAL = tryInputs(PermeabilityFromAL(al, dims), std::nullopt, mui, dims, e);
        if (fromAL)
            fromAL->indFactor = al;
    }
    fromMue = tryInputs(static_cast<float>(readBox(Box::Mue, text(Box::Mue)).value), std::nullopt,
                        mui, dims, e);
    const std::optional<Inputs>* const order[] = {&fromGap, e.fixPermeability ? &fromAL : &fromMue,
                                                  e.fixPermeability ? &fromMue : &fromAL};
    for (const std::optional<Inputs>* in : order)
        if (*in && (*in)->matches)
            return *in;
    if (e.fixInductance)
        return fromAL ? fromAL : fromMue;
    return fromMue ? fromMue : fromAL;
}

} // namespace

BHEntries PowerInductorState::entries() const {
    BHEntries e;
    e.shape = shapes_.current;
    e.size = sizes_.current;
    e.grade = grades_.current;
    e.temperature = temperature_;
    e.source = source_;
    e.texts = texts_;
    e.fixPermeability = fixPermeability_;
    e.enableGap = enableGap_;
    e.fixInductance = fixInductance_;
    for (std::size_t k = 0; k < e.captions.size(); ++k)
        e.captions[k] = parameters_.captions[k];
    e.tab = currentTab_;
    e.stored = stored_.stored ? stored_ : StoredCurve{};
    return e;
}

void PowerInductorState::restore(const BHEntries& e) {
    // The choices must be those of the catalogue's lists as they stand now.
    if (e.shape < 0 || e.shape >= shapes_.items.size() || e.tab < 0 || e.tab >= kTabCount ||
        e.fixPermeability == e.fixInductance)
        refuse();
    const QString table = shapes_.items[e.shape] + QStringLiteral(" cores");
    const QStringList sizes = readSizeNames(table);
    if (e.size < 0 || e.size >= sizes.size())
        refuse();
    std::optional<SizeRow> row;
    try {
        row = readSizeRow(table, sizes[e.size]);
    } catch (const NumericError&) {
        refuse(); // a size whose dimensions no box can show cannot have been saved
    }
    if (!row)
        refuse();
    const bool own = e.source == CoreSource::UserDefined;
    const QStringList bhNames = readBHMaterialNames();
    const QStringList grades = calculableGrades(bhNames, e.temperature, row->grades, own);
    if (grades.isEmpty() ? e.grade != -1 : e.grade < 0 || e.grade >= grades.size())
        refuse();

    // The dimensions: the catalogue size's, or the user's as saved, within their limits.
    std::array<QString, kBoxCount> texts = e.texts;
    CoreDimensions dims = row->dims;
    if (own) {
        const Box boxes[4] = {Box::Leff, Box::Aeff, Box::Amin, Box::Lleg};
        float* values[4] = {&dims.effLength, &dims.effArea, &dims.minArea, &dims.legLength};
        for (std::size_t k = 0; k < 4; ++k) {
            const BoxReading r = readBox(boxes[k], texts[k]);
            const float low = static_cast<float>(std::pow(10.0, k == 1 || k == 2 ? -6 : -3));
            if (r.refused || belowLimit(r.value, low) ||
                !std::isfinite(static_cast<float>(r.value)))
                refuse();
            *values[k] = static_cast<float>(r.value);
        }
        if (dims.minArea > dims.effArea)
            refuse();
    } else {
        for (std::size_t k = 0; k < row->texts.size(); ++k)
            texts[k] = row->texts[k];
    }

    // µe, AL and the gap, for the grade's µi; a grade whose table cannot be
    // built gets its message from the chain.
    std::optional<Inputs> inputs;
    if (!grades.isEmpty()) {
        const QString key = power_inductor::tempPrefix(e.temperature) + grades[e.grade];
        std::optional<float> mui;
        try {
            catalogue::RecordSet rows = catalogue::shared().openTable(catalogue::kBHmath);
            if (rows.findFirst("Material", key.toStdString()))
                mui = MakeBHTable(readBHRow(rows)).initialPerm;
        } catch (const NumericError&) {
        }
        if (mui) {
            inputs = designInputs(e, *mui, dims);
            if (!inputs)
                refuse();
        }
    }

    // Everything fits: the window takes the saved design.
    temperature_ = e.temperature;
    source_ = e.source;
    for (Box b : {Box::Leff, Box::Aeff, Box::Amin, Box::Lleg})
        enabled_[index(b)] = own;
    shapes_.visible = !own;
    sizes_.visible = !own;
    if (e.fixPermeability != fixPermeability_)
        clickFixPermeability(e.fixPermeability);
    if (e.enableGap != enableGap_)
        clickEnableGap(e.enableGap);
    shapes_.current = e.shape;
    shapeTable_ = table;
    sizes_.items = sizes;
    sizes_.current = e.size;
    sizeName_ = sizes[e.size];
    sizeGrades_ = row->grades;
    datasheetName_ = row->datasheet;
    bhMaterialNames_ = bhNames;
    grades_.items = grades;
    grades_.current = e.grade;
    texts_ = texts;
    design_.dims = dims;
    if (inputs) {
        design_.effPerm = inputs->effPerm;
        design_.indFactor = inputs->indFactor;
        design_.gapLength = inputs->gapLength;
    }
    // The file keeps the eight titles; the values are not kept, so they stand
    // empty rather than show another design's.
    parameters_ = StoredParameters{};
    // The record fills its texts with blanks, so a title comes back without the
    // blank it ends with; a title of the frame gets it back.
    for (std::size_t k = 0; k < e.captions.size(); ++k) {
        const QString title = storedCaption(static_cast<int>(k));
        parameters_.captions[k] = e.captions[k] == title.trimmed() ? title : e.captions[k];
    }
    if (e.stored.stored)
        for (int k = kSavedCaptions; k < 12; ++k)
            parameters_.captions[static_cast<std::size_t>(k)] = storedCaption(k);
    stored_ = e.stored.stored ? e.stored : StoredCurve{};
    currentTab_ = e.tab;

    if (grades.isEmpty()) {
        platform::showMessage(notAvailableMessage(), platform::Buttons::Ok,
                              platform::Icon::Exclamation);
        dropCurve(noGradeNote());
        return;
    }
    gradeName_ = grades[e.grade];
    bhKey_ = tempPrefix() + gradeName_;
    runChain(!(inputs && inputs->gapTyped));
}

} // namespace kelmora::power_inductor
