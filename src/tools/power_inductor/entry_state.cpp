// The window's side of the entry file: what is saved, and how a saved design
// comes back. Open works the whole file out on a copy of the state, checking
// each saved value as typing it into its box would and running the chain on
// it, and the window takes the copy only when nothing was refused.
#include "tools/power_inductor/power_inductor_state.h"

#include "catalogue/catalogue.h"
#include "common/codec/entry_file_error.h"
#include "common/numbers/numeric_error.h"
#include "common/platform/guard.h"
#include "common/platform/services.h"
#include "tools/power_inductor/box_limits.h"
#include "tools/power_inductor/saved_permeability.h"
#include "tools/power_inductor/size_rows.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace kelmora::power_inductor {

namespace {

[[noreturn]] void refuse() {
    throw codec::EntryFileError::corrupted();
}

const QString& savedText(const BHEntries& e, Box box) {
    return e.texts[static_cast<std::size_t>(box)];
}

/// Whether the saved gap text is the one the window writes for a gap at the
/// leg length.
bool showsLeg(const BHEntries& e, const CoreDimensions& dims) {
    return savedText(e, Box::Lg) == boxText(Box::Lg, dims.legLength);
}

/// Whether the saved text of µe, AL or the gap is one typing takes without a
/// question, for the µe max and the dimensions of the file's core.
bool typingTakes(const BHEntries& e, Box box, float mueMax, const CoreDimensions& dims) {
    const double v = readBox(box, savedText(e, box)).value;
    switch (box) {
    case Box::Lg:
        // A gap at the leg, which its box may show rounded up beyond it.
        return gapPasses(v, dims.legLength) || showsLeg(e, dims);
    case Box::Al:
        return inductancePasses(v, mueMax, dims);
    default:
        break;
    }
    return permeabilityPasses(v, mueMax);
}

/// A text the window does not write for its value (12.345 where it writes
/// 12.3) was typed.
bool typedForm(const BHEntries& e, Box box) {
    const QString& t = savedText(e, box);
    return t != boxText(box, readBox(box, t).value);
}

/// The box of µe and AL that the "fix" boxes leave open to typing.
Box typedBox(const BHEntries& e) {
    return e.fixPermeability ? Box::Al : Box::Mue;
}

bool enabledIn(const BHEntries& e, Box box) {
    return box == Box::Lg ? e.enableGap : box == typedBox(e);
}

/// µi of a grade at a temperature, as the chain takes it from its BHmath row.
float initialPermeability(const QString& key) {
    catalogue::RecordSet rows = catalogue::shared().openTable(catalogue::kBHmath);
    if (!rows.findFirst("Material", key.toStdString()))
        refuse();
    return MakeBHTable(readBHRow(rows)).initialPerm;
}

/// Whether the grade's table has values throughout.
bool tableBuilds(const QString& key) {
    try {
        initialPermeability(key);
        return true;
    } catch (const NumericError&) {
        return false;
    }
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
    bool typedDimensions = false;
    if (own) {
        for (std::size_t k = 0; k < row->texts.size(); ++k) {
            const auto b = static_cast<Box>(k);
            const BoxReading r = readBox(b, savedText(e, b));
            const bool size = heldValue(b, r.value) == designValue(d, b);
            if (r.refused || !std::isfinite(static_cast<float>(r.value)) ||
                (!size && belowLimit(r.value, lowLimit(b))))
                refuse();
            setDesignValue(d, b, r.value);
            typedDimensions = typedDimensions || !size;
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
        next.takeSavedTexts(e, noGradeNote());
        return next;
    }
    next.gradeName_ = grades[e.grade];
    next.bhKey_ = next.tempPrefix() + next.gradeName_;
    try {
        return next.designOfTexts(e);
    } catch (const NumericError&) {
        // The window keeps a choice whose chain has no finite value without a
        // curve (a catalogue size of no area, a grade whose loop has no value),
        // and a file saved so opens so; dimensions typed with such a chain,
        // typing refuses. Where the choice has a design from µe at half its
        // maximum, as a choice starts, it is the file's µe, AL or gap that
        // has none: typing asks first (µe below 5, an AL beyond the maximum),
        // and the chain sets a held AL beyond every maximum to the maximum.
        if (next.startHasValues() || (own && typedDimensions && tableBuilds(next.bhKey_)))
            refuse();
        next.takeSavedTexts(e, noCurveNote());
        next.warnings_ = std::vector<platform::Message>{
            {platform::kCalculationError, platform::Buttons::Ok, platform::Icon::Critical,
             platform::kCalculationErrorTitle}};
        return next;
    }
}

PowerInductorState PowerInductorState::designOfTexts(const BHEntries& e) const {
    const Design& d = design_;
    // µe, AL and the gap: the saved design follows from one of the three, as
    // its text reads, and the chain gives the other two. The one that gives
    // back all three saved texts is the design that was saved: a text typed
    // (not in the form the window writes) first, then the gap while its box is
    // enabled, the box the "fix" boxes leave open to typing, the held one, a
    // gap the window limited to the leg, and then a µe that none of the texts
    // gives back as it reads (one the window set).
    for (const Box b : {Box::Mue, Box::Al, Box::Lg})
        if (!readsNumber(savedText(e, b)))
            refuse();
    const float mui = initialPermeability(bhKey_);
    const auto mueMax = static_cast<float>(PermeabilityOfGap(minGap(), mui, d.dims));
    if (!std::isfinite(mueMax))
        throw NumericError("Overflow");
    const Box held = e.fixPermeability ? Box::Mue : Box::Al;
    std::vector<Box> order;
    const auto add = [&order](Box b) {
        if (std::find(order.begin(), order.end(), b) == order.end())
            order.push_back(b);
    };
    for (const Box b : {Box::Lg, Box::Al, Box::Mue})
        if (typedForm(e, b))
            add(b);
    // Without a text typed, the design of a file written on another catalogue
    // follows the held value, as a change of core makes it do.
    const Box fallback = order.empty() ? held : order.front();
    if (e.enableGap)
        add(Box::Lg);
    add(typedBox(e));
    add(held);
    add(Box::Lg);

    // A design from `input` as its text reads, or from `value` (a µe the window
    // set, a gap at one of its limits); none where typing the text would ask
    // or (unless `warned`, for the held value) the chain would warn.
    const auto designFrom = [&](Box input, std::optional<double> value = {},
                                bool warned = false) -> std::optional<PowerInductorState> {
        if (!value && input != held && !typingTakes(e, input, mueMax, d.dims))
            return std::nullopt;
        PowerInductorState trial = *this;
        Design& t = trial.design_;
        t.input = input;
        const double v = value ? *value : readBox(input, savedText(e, input)).value;
        if (input == Box::Mue)
            t.effPerm = static_cast<float>(v);
        else if (input == Box::Al)
            t.indFactor = static_cast<float>(v);
        else if (input == Box::Lg)
            // A gap text beyond the leg that shows the leg is the gap at the leg.
            t.gapLength = !value && aboveLimit(v, d.dims.legLength) ? d.dims.legLength : v;
        t.calculated = true; // the file's design, not the first default
        trial.checking_ = true;
        trial.warnings_ = warned ? std::optional(std::vector<platform::Message>()) : std::nullopt;
        try {
            trial.runChain(input == Box::Lg);
        } catch (const NumericError&) {
            if (warned)
                throw; // no input gives the design a value
            return std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt; // this input would ask, warn or fail
        }
        trial.checking_ = false;
        return trial;
    };
    const auto givesSavedTexts = [&e](const PowerInductorState& s) {
        for (const Box b : {Box::Mue, Box::Al, Box::Lg})
            if (s.texts_[index(b)] != savedText(e, b))
                return false;
        return true;
    };
    // A gap text the window wrote for one of the gap's limits stands for that
    // limit, as OK on its question took it (a 32-bit real), or for the value
    // it reads, as typed.
    std::vector<std::pair<Box, std::optional<double>>> inputs;
    for (const Box input : order) {
        inputs.emplace_back(input, std::nullopt);
        if (input == Box::Lg)
            for (const float limit : {minGap(), d.dims.legLength})
                if (savedText(e, Box::Lg) == power_inductor::boxText(Box::Lg, limit))
                    inputs.emplace_back(input, limit);
    }
    for (const auto& [input, value] : inputs)
        if (std::optional<PowerInductorState> trial = designFrom(input, value);
            trial && givesSavedTexts(*trial))
            return std::move(*trial);
    // A µe the window set, which its box shows rounded (the load's half of the
    // maximum, held over later choices): one between the three texts' roundings.
    if (const std::optional<float> mue = permeabilityOfTexts(
            {savedText(e, Box::Mue), savedText(e, Box::Al), savedText(e, Box::Lg)}, mui, d.dims))
        if (std::optional<PowerInductorState> trial = designFrom(Box::Mue, *mue);
            trial && givesSavedTexts(*trial))
            return std::move(*trial);

    // No input gives the saved texts back (another catalogue's dimensions, or
    // texts edited): the design follows the input, the other two are worked out
    // again, with the message of a gap beyond the leg where the chain gives it
    // (a µe beyond its maximum is what typing the file's core would ask of);
    // a box open to typing that shows another value must hold one that typing
    // would take.
    std::optional<PowerInductorState> trial = designFrom(fallback, std::nullopt, true);
    if (!trial)
        refuse();
    const Design& t = trial->design_;
    for (const Box b : {Box::Mue, Box::Al, Box::Lg})
        if (b != fallback && enabledIn(e, b) && trial->texts_[index(b)] != savedText(e, b) &&
            !typingTakes(e, b, t.effPermMax, t.dims))
            refuse();
    return std::move(*trial);
}

bool PowerInductorState::startHasValues() const {
    PowerInductorState trial = *this;
    trial.design_.calculated = false; // µe at half its maximum
    trial.checking_ = true;
    trial.warnings_ = std::vector<platform::Message>();
    try {
        trial.runChain();
    } catch (const NumericError&) {
        return false;
    } catch (const std::exception&) {
        // A message the start would give: its values went that far.
    }
    return true;
}

void PowerInductorState::takeSavedTexts(const BHEntries& e, const QString& note) {
    // The boxes hold what they held, numbers (or the texts before the first
    // result) that the design takes as they stand.
    Design& d = design_;
    for (const Box b : {Box::Mui, Box::Mue, Box::Al, Box::Lg}) {
        const QString& text = savedText(e, b);
        const double v = readBox(b, text).value;
        if ((text != designText(b) && !readsNumber(text)) || !std::isfinite(heldValue(b, v)))
            refuse();
        setDesignValue(d, b, v);
    }
    d.calculated = savedText(e, Box::Mui) != designText(Box::Mui);
    d.input = heldBox();
    // The maxima the boxes are held to, where the core has them.
    d.effPermMax = 0;
    d.indFactorMax = 0;
    try {
        if (d.initialPerm > 0) {
            const auto mueMax =
                static_cast<float>(PermeabilityOfGap(minGap(), d.initialPerm, d.dims));
            const float alMax = ALFromPermeability(mueMax, d.dims);
            if (std::isfinite(mueMax) && std::isfinite(alMax)) {
                d.effPermMax = mueMax;
                d.indFactorMax = alMax;
            }
        }
    } catch (const NumericError&) {
    }
    dropCurve(note);
}

void PowerInductorState::take(PowerInductorState&& opened) {
    *this = std::move(opened);
    const auto warnings = std::exchange(warnings_, std::nullopt);
    for (const platform::Message& m : warnings.value_or(std::vector<platform::Message>()))
        platform::showMessage(m.text, m.buttons, m.icon, m.title);
    if (grades_.items.isEmpty())
        platform::showMessage(notAvailableMessage(), platform::Buttons::Ok,
                              platform::Icon::Exclamation);
}

void PowerInductorState::restore(const BHEntries& e) {
    take(opened(e));
}

} // namespace kelmora::power_inductor
