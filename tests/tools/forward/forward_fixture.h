#pragma once
// A small catalogue for the forward design's tests and a wizard loaded from it.
//
// Grades: "F1" (power; one fit in all three bands: Cm 10, x 1.3, y 2.6, ct
// 1e-4, 2e-2, 2; 10 kHz to 500 kHz; BsatLimit 0.32 T; not in the resistivity
// table, so its resistivity is 2 Ω·m), "NP" (not a power grade), "MK21" (the
// same fit, under a name whose resistivity law turns negative near 140 °C),
// "HK41" (the grade whose exponents are rewritten) and "F3" (band 2 from 200
// kHz and band 3 from 300 kHz with other Cm, to tell the bands apart).
// Sizes: "E cores" with E1 (the worked core: Ve 10000, Ae 100, Amin 95, bl 30,
// Bcf 28, hw 8, lav 60) and E2; "ETD cores" with one size; the other families
// empty. Wires: copper diameters 1, 0.2, 0.15, 0.1, 0.05, 0.5, 0.237.

#include "catalogue/catalogue.h"
#include "tools/forward/forward_wizard.h"
#include "tools/forward/fwd_entries.h"

#include <QTemporaryDir>

#include <functional>

#include <memory>
#include <string>
#include <vector>

namespace kelmora::forward::test {

QString FixtureSql();
std::shared_ptr<catalogue::Catalogue> OpenFixtureCatalogue(const QTemporaryDir& dir);

/// The fixture catalogue installed as the shared one for the fixture's life.
struct ForwardCatalogue {
    ForwardCatalogue();
    ~ForwardCatalogue();
    QTemporaryDir dir;
    std::shared_ptr<catalogue::Catalogue> catalogue;
    /// The HK41 pair as the file holds it (x and y of band 1).
    std::pair<double, double> storedHk41() const;
};

/// Index of a grade in the ferrite list of a loaded wizard.
int GradeIndex(const ForwardWizard& w, const std::string& grade);

/// The worked design's entries typed into a loaded wizard up to (not
/// including) the Continue of step `upTo`: custom core Ve 10000, Ae 100, Amin
/// 95, Bcf 28, hw 8, lav 60, bl 30; grade F1; 100 kHz, 48 V to 5 V, drops 0.5
/// and 0.7, D 0.4, 60 °C + 40 K, creepage 0; flux 229.6 mT; one secondary
/// layer and strand; one primary layer and strand, demagnetisation on its own
/// layer; primary wire 0.5 mm, secondary 1.0 mm, demagnetising wire 0.237 mm.
/// `changes` runs after the step-1 entries are typed.
void TypeWorkedDesign(ForwardWizard& w, int upTo = 8,
                      const std::function<void(ForwardWizard&)>& changes = {});

/// The split foil design, through step 7: the worked entries with creepage
/// 1.5, "Split / sandwiched" and "Foil"; interleaving 0.05, screen 0.1; two
/// primary strands with the demagnetising winding on the primary layers;
/// supply −12 V on one layer; outputs 12 V and 15 V on two layers; foil 0.2,
/// primary 0.4, supply and output wires 0.2, demagnetising wire 0.3 mm.
void TypeSplitFoilDesign(ForwardWizard& w);

/// The entries of the worked design (or of the split foil design) as its file
/// keeps them, typed into a wizard of their own over the shared catalogue.
FwdEntries DesignedEntries(bool splitFoil);

/// An entry file that Open must refuse: the worked (or split foil) design's
/// entries with one stored value that its box refuses when typed.
struct RefusedEntry {
    const char* what;
    bool splitFoil;
    std::function<void(FwdEntries&)> change;
    /// The refusal's reason (ForwardWizard::CheckEntries' RestoreRefused
    /// message); nullptr for a design that cannot be computed (NumericError).
    const char* reason;
};

/// One row per box that has a check (each of its checks that a stored value
/// can fail), a text that is not a number, list positions the catalogue
/// lacks, and values whose design cannot be computed.
std::vector<RefusedEntry> RefusedEntries();

} // namespace kelmora::forward::test
