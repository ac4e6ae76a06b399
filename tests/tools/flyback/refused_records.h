/*
 * Builds one table of refused entries and a helper that applies any row to a copy of good entries.
 * RefusedRecords fills a function-local static vector once, on first call, and hands out a const
 * reference that stays valid for the rest of the program. Each row names the base design whose
 * valid entries it starts from, then spoils exactly one value. Rows with a positive typed step
 * overwrite one box's stored text, and the other rows run their spoil function on the entries
 * instead. Spoiled is the single place that picks between those two kinds, so tests only need the
 * valid entries of a row's design and the row itself.
 */
#pragma once
// Entry files that Open must refuse, each one value away from a design that
// opens: for every box that has a check, a stored text its check refuses
// when typed (range and sign, empty, a text that is not a number, a value
// whose design is not finite), and the values no box holds (list positions,
// the secondary turns of step 3) out of their range.
#include "design_script.h"

#include <functional>
#include <string>
#include <vector>

namespace kelmora::flyback::test {

// One refused case; Spoiled reads typed when typed.step is above zero and spoil otherwise, so a
// row that leaves typed as {} must supply spoil.
struct RefusedRecord {
    // Not unique: the seven custom-core rows appended at the end all share "custom value zero" and
    // differ only by their typed box.
    const char* name;
    // Chooses which set of valid entries the spoiling starts from; foil and custom-core boxes such
    // as foil_text or CustomInput_text_0 appear only on CustomFoil rows.
    Design design;
    /// The box and the text typing refuses (its step > 0); the record keeps the text.
    Typed typed;
    /// The rows without a box: what is spoiled, and Open's reason.
    std::function<void(FBEntries&)> spoil = {};
    // Empty on typed rows; spoil rows give the text Open reports, e.g. grade = 4 gives "grade
    // position 4 of 4" because the four grades occupy positions 0 to 3.
    const char* reason = "";
};

// The static is initialised once, thread-safely under C++11 rules, and every later call returns
// the same vector, so callers may keep the reference or iterate it repeatedly.
inline const std::vector<RefusedRecord>& RefusedRecords() {
    using D = Design;
    // An immediately invoked lambda lets the braced list be extended with push_back before the
    // result becomes the const static.
    static const std::vector<RefusedRecord> rows = [] {
        // Rows come in step order for typed boxes, then the no-box spoil rows; the loop below adds
        // one zero row per custom core box after them all.
        std::vector<RefusedRecord> r = {
            {"frequency empty", D::Worked, {1, "input_text_0", ""}},
            {"frequency outside the grade", D::Worked, {1, "input_text_0", "500"}},
            {"frequency not a number", D::Worked, {1, "input_text_0", "abc"}},
            {"V in zero", D::Worked, {1, "input_text_1", "0"}},
            {"V out negative", D::Worked, {1, "input_text_2", "-12"}},
            {"output-side drop not below V in", D::Worked, {1, "input_text_3", "300"}},
            {"input-side drop not below V in", D::Worked, {1, "input_text_4", "300"}},
            {"duty factor above 0.5", D::Worked, {1, "input_text_5", "0.6"}},
            {"duty factor not a number", D::Worked, {1, "input_text_5", "abc"}},
            {"ambient zero", D::Worked, {1, "input_text_6", "0"}},
            {"rise zero", D::Worked, {1, "input_text_7", "0"}},
            {"rise and ambient above 140", D::Worked, {1, "input_text_7", "90"}},
            {"creepage negative", D::Worked, {1, "input_text_8", "-1"}},
            {"creepage the whole coil former", D::Worked, {1, "input_text_8", "19.36"}},
            {"custom Ve empty", D::CustomFoil, {1, "CustomInput_text_0", ""}},
            {"custom Ae too small for a finite core",
             D::CustomFoil,
             {1, "CustomInput_text_1", "1e-305"}},
            {"flux empty", D::Worked, {2, "Flux_text", ""}},
            {"flux of blanks", D::Worked, {2, "Flux_text", "   "}},
            {"flux above the grade's limit", D::Worked, {2, "Flux_text", "320.1"}},
            {"interleaving empty", D::Worked, {2, "Interleaving_text", ""}},
            {"interleaving negative", D::Worked, {2, "Interleaving_text", "-0.05"}},
            {"screen empty", D::Worked, {2, "Screen_text", ""}},
            {"screen negative", D::Worked, {2, "Screen_text", "-0.1"}},
            {"primary turns empty", D::Worked, {3, "PrimWindings_text", ""}},
            {"primary turns zero", D::Worked, {3, "PrimWindings_text", "0"}},
            {"primary turns not whole", D::Worked, {3, "PrimWindings_text", "85.5"}},
            {"primary turns too few for a ratio", D::Worked, {3, "PrimWindings_text", "1"}},
            {"primary layers empty", D::Worked, {3, "PrimLayers_text", ""}},
            {"primary layers zero", D::Worked, {3, "PrimLayers_text", "0"}},
            {"primary layers not whole", D::Worked, {3, "PrimLayers_text", "1.5"}},
            {"primary layers not half", D::CustomFoil, {3, "PrimLayers_text", "1.25"}},
            {"primary strands empty", D::Worked, {3, "PrimStrands_text", ""}},
            {"primary strands not whole", D::Worked, {3, "PrimStrands_text", "1.5"}},
            {"secondary layers empty", D::Worked, {4, "SecLayer_text", ""}},
            {"secondary layers zero", D::Worked, {4, "SecLayer_text", "0"}},
            {"secondary layers not whole", D::Worked, {4, "SecLayer_text", "1.5"}},
            {"foil layers zero", D::CustomFoil, {4, "SecLayer_text", "0"}},
            {"secondary strands empty", D::Worked, {4, "SecStrands_text", ""}},
            {"secondary strands zero", D::Worked, {4, "SecStrands_text", "0"}},
            {"secondary strands not whole", D::Worked, {4, "SecStrands_text", "2.5"}},
            {"supply empty", D::Worked, {5, "Supply_text", ""}},
            {"supply zero", D::Worked, {5, "Supply_text", "0"}},
            {"supply too high for a finite winding", D::Worked, {5, "Supply_text", "1e308"}},
            {"supply layers empty", D::Worked, {5, "SupplyNrOfLayers_text", ""}},
            {"supply layers zero", D::Worked, {5, "SupplyNrOfLayers_text", "0"}},
            {"first output empty", D::Worked, {5, "Output_text_0", ""}},
            {"first output zero", D::Worked, {5, "Output_text_0", "0"}},
            {"second output negative", D::Worked, {5, "Output_text_1", "-12"}},
            {"output layers empty", D::Worked, {5, "OutputNrOfLayers_text", ""}},
            {"output layers zero", D::Worked, {5, "OutputNrOfLayers_text", "0"}},
            {"primary wire empty", D::Worked, {6, "PrimaryWireDiameter_combo", ""}},
            {"primary wire zero", D::Worked, {6, "PrimaryWireDiameter_combo", "0"}},
            {"primary wire above its maximum", D::Worked, {6, "PrimaryWireDiameter_combo", "1"}},
            {"primary wire not a number", D::Worked, {6, "PrimaryWireDiameter_combo", "abc"}},
            {"secondary wire empty", D::Worked, {6, "WireDiameter_combo_1", ""}},
            {"secondary wire zero", D::Worked, {6, "WireDiameter_combo_1", "0"}},
            {"secondary wire above its maximum", D::Worked, {6, "WireDiameter_combo_1", "5"}},
            {"supply wire empty", D::Worked, {6, "WireDiameter_combo_2", ""}},
            {"supply wire zero", D::Worked, {6, "WireDiameter_combo_2", "0"}},
            {"supply wire above its maximum", D::Worked, {6, "WireDiameter_combo_2", "5"}},
            {"auxiliary wire empty", D::Worked, {6, "WireDiameter_combo_3", ""}},
            {"auxiliary wire zero", D::Worked, {6, "WireDiameter_combo_3", "0"}},
            {"auxiliary wire above its maximum", D::Worked, {6, "WireDiameter_combo_3", "5"}},
            {"foil empty", D::CustomFoil, {6, "foil_text", ""}},
            {"foil zero", D::CustomFoil, {6, "foil_text", "0"}},
            {"air gap empty", D::Worked, {7, "Airgap_text", ""}},
            {"air gap zero", D::Worked, {7, "Airgap_text", "0"}},
            {"air gap above its maximum", D::Worked, {7, "Airgap_text", "1.7"}},
            {"air gap not a number", D::Worked, {7, "Airgap_text", "abc"}},
            {"grade outside the list",
             D::Worked,
             {},
             [](FBEntries& e) { e.grade = 4; },
             "grade position 4 of 4"},
            {"no grade",
             D::Worked,
             {},
             [](FBEntries& e) { e.grade = -1; },
             "grade position -1 of 4"},
            {"family outside the list",
             D::Worked,
             {},
             [](FBEntries& e) { e.family = 15; },
             "family position 15"},
            {"size outside the list",
             D::Worked,
             {},
             [](FBEntries& e) { e.size = 2; },
             "size position 2 of 2"},
            {"four outputs",
             D::Worked,
             {},
             [](FBEntries& e) { e.outputPosition = 3; },
             "outputs position 3"},
            // A one-character literal goes through std::string: gcc 12 at -O2 and above
            // warns (-Wrestrict) about its own inlined assignment of one.
            {"no secondary turns",
             D::Worked,
             {},
             [](FBEntries& e) { e.secTurns = std::string("0"); },
             "secondary turns 0"},
            {"secondary turns not whole",
             D::Worked,
             {},
             [](FBEntries& e) { e.secTurns = "5.5"; },
             "secondary turns 5.5"},
        };
        // Every custom core value must be above zero (the box names the row).
        for (int i = 0; i < 7; ++i)
            r.push_back({"custom value zero",
                         D::CustomFoil,
                         {1, "CustomInput_text_" + std::to_string(i), "0"}});
        // Moved into the const static, after which no row can change.
        return r;
    }();
    return rows;
}

/// `valid`, the entries of the row's design, with the row's one value spoiled.
inline FBEntries Spoiled(FBEntries valid, const RefusedRecord& row) {
    // valid arrives by value, so the caller's entries stay untouched; Field maps the box name to
    // its slot in the entries and the refused text replaces what was stored there.
    if (row.typed.step > 0)
        Field(valid, row.typed.box) = row.typed.text;
    else
        row.spoil(valid);
    // The copy differs from the row's valid design in that one value, e.g. "frequency outside the
    // grade" leaves everything as in Worked except input_text_0, which becomes "500".
    return valid;
}

} // namespace kelmora::flyback::test
