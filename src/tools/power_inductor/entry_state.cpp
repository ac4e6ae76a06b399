// The window's side of the entry file: what is saved, and how a saved design
// comes back. Open works the whole file out on a copy of the state, checking
// each saved value as typing it into its box would and running the chain on
// it, and the window takes the copy only when nothing was refused.
#include "tools/power_inductor/power_inductor_state.h"

#include "catalogue/catalogue.h"
#include "common/codec/entry_file_error.h"
#include "common/numbers/numeric_error.h"
#include "common/platform/services.h"
#include "tools/power_inductor/box_limits.h"
#include "tools/power_inductor/size_rows.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace kelmora::power_inductor {

namespace {

[[noreturn]] void refuse() {
    throw codec::EntryFileError::corrupted();
}

const QString& savedText(const BHEntries& e, Box box) {
    return e.texts[static_cast<std::size_t>(box)];
}

/// One way the saved µe, AL and gap texts can have come about: a value typed
/// into one of their boxes that asks nothing there, or µe at its maximum
/// (where a limit question puts it), with the values that follow from it.
struct Inputs {
    float effPerm = 0;
    float indFactor = 0;
    double gapLength = 0;
    bool gapTyped = false; ///< the gap is the saved text, not solved again
};

/// The inputs the saved texts may stand for, in the order in which the user
/// is likely to have typed them: the box whose text is not one the window
/// writes (typing a box writes the other two), a gap while the gap box is
/// enabled, the box the "fix" boxes leave enabled (AL while µe is held, else
/// µe), the other one, µe at its maximum, and last a gap the window solved
/// (the gap at the leg length that an unreachable µe leaves).
std::vector<Inputs> candidates(const BHEntries& e, float mui, float mueMax,
                               const CoreDimensions& dims) {
    std::optional<Inputs> gap, al, mue;
    const double g = readBox(Box::Lg, savedText(e, Box::Lg)).value;
    if (gapPasses(g, dims.legLength)) {
        Inputs in;
        in.gapLength = g;
        in.gapTyped = true;
        in.effPerm = gapPermeability(g, mui, mueMax, dims);
        in.indFactor = ALFromPermeability(in.effPerm, dims);
        gap = in;
    }
    const double a = readBox(Box::Al, savedText(e, Box::Al)).value;
    if (inductancePasses(a, mueMax, dims)) {
        Inputs in;
        in.indFactor = static_cast<float>(a);
        in.effPerm = PermeabilityFromAL(in.indFactor, dims);
        al = in;
    }
    const double m = readBox(Box::Mue, savedText(e, Box::Mue)).value;
    if (permeabilityPasses(m, mueMax)) {
        Inputs in;
        in.effPerm = permeabilityUsed(m, mueMax);
        in.indFactor = ALFromPermeability(in.effPerm, dims);
        mue = in;
    }

    // 12.345 where the window writes 12.3 was typed.
    const auto typedForm = [&e](Box b) {
        const QString& t = savedText(e, b);
        return t != boxText(b, readBox(b, t).value);
    };
    const std::optional<Inputs>* const typed = typedForm(Box::Lg)    ? &gap
                                               : typedForm(Box::Al)  ? &al
                                               : typedForm(Box::Mue) ? &mue
                                                                     : nullptr;
    const std::optional<Inputs> atMaximum =
        Inputs{mueMax, ALFromPermeability(mueMax, dims), 0, false};
    const std::optional<Inputs>* const order[] = {typed,
                                                  e.enableGap ? &gap : nullptr,
                                                  e.fixPermeability ? &al : &mue,
                                                  e.fixPermeability ? &mue : &al,
                                                  &atMaximum,
                                                  &gap};
    std::vector<Inputs> all;
    std::vector<const std::optional<Inputs>*> taken;
    for (const std::optional<Inputs>* in : order)
        if (in && *in && std::find(taken.begin(), taken.end(), in) == taken.end()) {
            taken.push_back(in);
            all.push_back(**in);
        }
    return all;
}

/// µi of a grade at a temperature, as the chain takes it from its BHmath row.
float initialPermeability(const QString& key) {
    catalogue::RecordSet rows = catalogue::shared().openTable(catalogue::kBHmath);
    if (!rows.findFirst("Material", key.toStdString()))
        refuse();
    return MakeBHTable(readBHRow(rows)).initialPerm;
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

PowerInductorState PowerInductorState::opened(const BHEntries& e) const {
    try {
        return openedDesign(e);
    } catch (const NumericError&) {
        refuse(); // a value of the file that no calculation can carry
    }
}

PowerInductorState PowerInductorState::openedDesign(const BHEntries& e) const {
    // The choices must be those of the catalogue's lists as they stand now.
    if (e.shape < 0 || e.shape >= shapes_.items.size() || e.tab < 0 || e.tab >= kTabCount ||
        e.fixPermeability == e.fixInductance)
        refuse();
    const QString table = shapes_.items[e.shape] + QStringLiteral(" cores");
    const QStringList sizes = readSizeNames(table);
    if (e.size < 0 || e.size >= sizes.size())
        refuse();
    // A size whose dimensions no box can show (NumericError) cannot have been saved.
    const std::optional<SizeRow> row = readSizeRow(table, sizes[e.size]);
    if (!row)
        refuse();
    const bool own = e.source == CoreSource::UserDefined;
    const QStringList bhNames = readBHMaterialNames();
    const QStringList grades = calculableGrades(bhNames, e.temperature, row->grades, own);
    if (grades.isEmpty() ? e.grade != -1 : e.grade < 0 || e.grade >= grades.size())
        refuse();

    PowerInductorState next = *this;
    next.typed_.reset();
    next.texts_ = e.texts;
    // The dimensions: the catalogue size's (its boxes are the window's), or the
    // user's as saved. A typed one is within its box's own limit; one below it
    // can only be the size's, which the user-defined option takes over as it
    // stands (a catalogue area of 0.5 mm²). A minimum area above the effective
    // area is no refusal: typing a smaller effective area leaves it so.
    Design& d = next.design_;
    d.dims = row->dims;
    if (own) {
        for (std::size_t k = 0; k < row->texts.size(); ++k) {
            const auto b = static_cast<Box>(k);
            const BoxReading r = readBox(b, savedText(e, b));
            const bool size = heldValue(b, r.value) == designValue(d, b);
            if (r.refused || !std::isfinite(static_cast<float>(r.value)) ||
                (!size && belowLimit(r.value, lowLimit(b))))
                refuse();
            setDesignValue(d, b, r.value);
        }
    } else {
        for (std::size_t k = 0; k < row->texts.size(); ++k)
            next.texts_[k] = row->texts[k];
    }

    // The choices, the fix boxes, the stored graph and the tab.
    next.temperature_ = e.temperature;
    next.source_ = e.source;
    for (Box b : {Box::Leff, Box::Aeff, Box::Amin, Box::Lleg})
        next.enabled_[index(b)] = own;
    next.shapes_.visible = !own;
    next.sizes_.visible = !own;
    if (e.fixPermeability != next.fixPermeability_)
        next.clickFixPermeability(e.fixPermeability);
    if (e.enableGap != next.enableGap_)
        next.clickEnableGap(e.enableGap);
    next.shapes_.current = e.shape;
    next.shapeTable_ = table;
    next.sizes_.items = sizes;
    next.sizes_.current = e.size;
    next.sizeName_ = sizes[e.size];
    next.sizeGrades_ = row->grades;
    next.datasheetName_ = row->datasheet;
    next.bhMaterialNames_ = bhNames;
    next.grades_.items = grades;
    next.grades_.current = e.grade;
    // The file keeps the eight titles; the values are not kept, so they stand
    // empty rather than show another design's.
    next.parameters_ = StoredParameters{};
    // The record fills its texts with blanks, so a title comes back without the
    // blank it ends with; a title of the frame gets it back.
    for (std::size_t k = 0; k < e.captions.size(); ++k) {
        const QString title = storedCaption(static_cast<int>(k));
        next.parameters_.captions[k] = e.captions[k] == title.trimmed() ? title : e.captions[k];
    }
    if (e.stored.stored)
        for (int k = kSavedCaptions; k < 12; ++k)
            next.parameters_.captions[static_cast<std::size_t>(k)] = storedCaption(k);
    next.stored_ = e.stored.stored ? e.stored : StoredCurve{};
    next.currentTab_ = e.tab;

    if (grades.isEmpty()) {
        // No grade, no design: the boxes hold what they held, numbers (or the
        // texts before the first result) that the design takes as they stand.
        for (const Box b : {Box::Mui, Box::Mue, Box::Al, Box::Lg}) {
            const QString& text = savedText(e, b);
            const double v = readBox(b, text).value;
            if ((text != designText(b) && !readsNumber(text)) || !std::isfinite(heldValue(b, v)))
                refuse();
            setDesignValue(d, b, v);
        }
        d.calculated = savedText(e, Box::Mui) != designText(Box::Mui);
        d.effPermMax = d.initialPerm > 0
                           ? static_cast<float>(PermeabilityOfGap(minGap(), d.initialPerm, d.dims))
                           : 0.0f;
        d.indFactorMax = ALFromPermeability(d.effPermMax, d.dims);
        next.dropCurve(noGradeNote());
        return next;
    }

    // µe, AL and the gap: the first input that typing would take and whose
    // chain gives back all three saved texts.
    next.gradeName_ = grades[e.grade];
    next.bhKey_ = next.tempPrefix() + next.gradeName_;
    const float mui = initialPermeability(next.bhKey_);
    const auto mueMax = static_cast<float>(PermeabilityOfGap(minGap(), mui, d.dims));
    if (!std::isfinite(mueMax))
        refuse();
    for (const Inputs& in : candidates(e, mui, mueMax, d.dims)) {
        PowerInductorState trial = next;
        trial.design_.effPerm = in.effPerm;
        trial.design_.indFactor = in.indFactor;
        trial.design_.gapLength = in.gapLength;
        trial.design_.calculated = true; // the file's design, not the first default
        trial.checking_ = true;
        try {
            trial.runChain(!in.gapTyped);
        } catch (const std::exception&) {
            continue; // this input would ask, warn or fail: the file holds another
        }
        trial.checking_ = false;
        if (trial.holdsSavedDesign(e))
            return trial;
    }
    refuse();
}

bool PowerInductorState::holdsSavedDesign(const BHEntries& e) {
    for (const Box b : {Box::Mue, Box::Al, Box::Lg}) {
        const QString& saved = savedText(e, b);
        const double value = designValue(design_, b);
        if (!readsNumber(saved) || power_inductor::boxText(b, readBox(b, saved).value) !=
                                       power_inductor::boxText(b, value))
            return false;
        // A box the chain did not write keeps the saved text where that is the
        // design's value as typed; another text stands as the window writes the value.
        if (!showsValue(b, texts_[index(b)], value))
            setBox(b, value);
    }
    return true;
}

void PowerInductorState::take(PowerInductorState&& opened) {
    *this = std::move(opened);
    if (grades_.items.isEmpty())
        platform::showMessage(notAvailableMessage(), platform::Buttons::Ok,
                              platform::Icon::Exclamation);
}

void PowerInductorState::restore(const BHEntries& e) {
    take(opened(e));
}

} // namespace kelmora::power_inductor
