#pragma once
// The state of the inductor window without widgets: the lists and their
// selections, the texts of every box, what is enabled and shown, and the
// handlers of the window's events. The Qt window forwards each event here and
// then shows the state; tests drive the same handlers directly.
//
// A handler that would leave a number the window cannot show (an overflow, a
// non-finite result) is undone: "Calculation error" is shown and the state
// is as it was before the event.

#include "catalogue/records.h"
#include "tools/inductor/choke_design.h"
#include "tools/inductor/choke_display.h"
#include "tools/inductor/choke_record.h"
#include "tools/inductor/choke_report.h"
#include "tools/inductor/size_design.h"
#include "tools/inductor/winding_fit.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelmora::inductor {

struct BoxState {
    std::string text;
    /// Grows whenever the program writes the text (the view rewrites the box).
    unsigned serial = 0;
    /// The user changed the text since the program wrote it or last checked it.
    bool edited = false;
};

/// What EnableDisableObjects leaves enabled or shown.
struct Enables {
    bool parGap = false;        ///< parasitic-gap label, box and unit
    bool mue = false;           ///< µe label and box
    bool matFace = false;       ///< mating-face label and list
    bool optim = false;         ///< magnetic circuit choice and its label
    bool gapTot = false;        ///< total-gap label, box and unit
    bool fill = true;           ///< copper fill factor label, box and unit
    bool spacing = false;       ///< coil insulation spacing label, box and unit
    bool toroidWinding = false; ///< the ring cores' winding list shown instead of the coil former's
};

/// Items of the fixed lists.
extern const std::array<const char*, 2> kChokeTypeItems;
extern const std::array<const char*, 2> kWindingItems;
extern const std::array<const char*, 2> kWindingToroidItems;
extern const std::array<const char*, 2> kOptimItems;
extern const std::array<const char*, 2> kMatFaceItems;

/// Everything the window holds; copied whole so that a refused event can be undone.
struct ChokeWindowState {
    ChokeDesign design;
    std::vector<catalogue::ShapeRecord> shapes; ///< the Shapes rows in stored order
    std::vector<Wire> wires;                    ///< ascending copper diameter

    std::vector<std::string> shapeList; ///< sorted without regard to case
    std::vector<std::string> gradeList; ///< sorted without regard to case
    std::vector<std::string> sizeList;  ///< from the minimum size up
    int shapeSel = -1, gradeSel = -1, sizeSel = -1;
    int chokeTypeSel = -1, windingSel = -1, windingToroidSel = -1, optimSel = -1, faceSel = -1;
    bool fixTicked = false;

    std::int16_t shapeIndex = 0; ///< entry of the shape list applied last
    std::int16_t gradeIndex = 0; ///< entry of the grade list applied last
    std::int16_t faceIndex = 0;  ///< entry of the mating-face list
    std::int16_t reserved = 0;   ///< the record's reserved field, written back as read
    std::string gradeName;
    std::string matingFaceText;

    std::array<BoxState, kBoxCount> boxes{};
    std::string currentLabel = "Idc";
    std::string gapTotUnit = "\u00B5m";
    bool rdcRed = false, tempRed = false;
    Enables enables;
    std::optional<Box> focus; ///< a box the window puts the focus on
};

class ChokeWindowModel {
public:
    /// The load step: defaults, the lists from the shared catalogue, the first
    /// type and grade. An empty or inconsistent catalogue ends the program.
    void load();

    // Events of the lists. Click runs on every change of the selection.
    void shapeClicked(int row);
    /// Double click or Enter in the shape list.
    void shapeActivated();
    void gradeClicked(int row);
    /// Double click or Enter in the grade list: only while a grade is selected.
    void gradeActivated();
    void chokeTypeClicked(int index);
    void windingClicked(int index);
    void windingToroidClicked(int index);
    void optimClicked(int index);
    void faceClicked(int index);
    /// The mating-face list or the µi box got the focus: the grade becomes user defined.
    void gradeMadeUserDefined();
    void sizeClicked(int index);
    void fixClicked(bool ticked);

    // The boxes. A disabled box (the spacing of an inductor, the fill factor
    // of a single-layer ring winding) takes no typing and checks nothing.
    /// The user changed the text of a box.
    void typed(Box box, const std::string& text);
    /// Enter in an input box: its check, whether or not the text changed. A
    /// box the user changed is checked on its text, which then becomes the
    /// value; an unchanged one on the value the design holds, which stays
    /// bit for bit, whatever the box shows of it. Returns false when the
    /// check refused the value.
    bool enterPressed(Box box);
    /// Leaving an input box: its check when the user changed the text.
    bool leftBox(Box box);

    /// The Go button.
    void go();
    /// The data-sheet button: the data sheet of the size shown in the size
    /// list, or the "No size selected yet" message and nothing.
    std::optional<std::string> datasheetToOpen();

    // The entry file and the print-out.
    /// The inputs, and the size the size list shows counted from its first
    /// entry; no size (a blank name) while the list shows none.
    ChokeRecord record() const;
    /// The check half of Open, changing nothing: the list positions and the
    /// size name against today's catalogue, and every stored input as its box
    /// checks a typed value. Throws codec::EntryFileError ("Wrong log file or
    /// file corrupted").
    void validate(const ChokeRecord& r) const;
    /// Applies a validated record. A record with a size ticks "fix" and
    /// designs that size; one without (saved before any design) restores the
    /// inputs and the stored "fix", with no size and no result. A design that
    /// ends in a numeric error says "Calculation error" and leaves the inputs
    /// and the stored size taken, without a result.
    void apply(const ChokeRecord& r);
    ChokeReportInput reportInput() const;

    const ChokeWindowState& state() const { return s_; }
    const ChokeDesign& design() const { return s_.design; }
    const BoxState& box(Box b) const { return s_.boxes[static_cast<std::size_t>(b)]; }
    /// The box the window should focus now, once.
    std::optional<Box> takeFocus();

private:
    /// False when the work was refused (its message shown, the state as before).
    bool guard(const std::function<void()>& work);
    /// The same, also inside another event's work.
    bool guardAlways(const std::function<void()>& work);
    /// The box shows the value the design holds, and gets the focus back
    /// where its check puts it there.
    void showValueInForce(Box box);
    void setText(Box box, const std::string& text);
    BoxState& boxState(Box b) { return s_.boxes[static_cast<std::size_t>(b)]; }
    bool runCheck(Box box);

    void ChokeShapeChanged();
    void ChokeMaterialChanged();
    void ChokeSizeChanged();
    void FillChokeSizeList();
    void EnableDisableObjects();
    void ShowChokeResults();
    void ClearChokeResults();
    void selectSize(int index);
    void chooseFace(int index);
    void runGo();
    void goAfterOpen();
    void finishDesign(const DesignOutcome& outcome, bool search);
    void applyRecord(const ChokeRecord& r);

    ChokeWindowState s_;
    unsigned serial_ = 0;
    int depth_ = 0; ///< events running inside another event's work
};

/// Whether a record names a designed size (a file saved before any design does not).
bool HoldsDesign(const ChokeRecord& r);

} // namespace kelmora::inductor
