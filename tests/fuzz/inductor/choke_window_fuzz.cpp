// The inductor window driven by a fuzzed sequence of typed texts and actions
// (offscreen, see driveToolWindow for the actions): no exception escapes a
// handler, Open or Print, no box or list shows a NaN or an infinity, and
// after every action each box shows the window's text for it, and each input
// box that the user is not typing in reads back to the design's value: it
// shows that value as the result display writes it, or a text its check took
// as typed.
#include "common/numbers/leading_number.h"
#include "model_fixture.h"
#include "recording_services.h"
#include "shell/widgets/value_box.h"
#include "support/fuzz_support.h"
#include "support/lasting_environment.h"
#include "support/tool_window_session.h"
#include "support/window_driver.h"
#include "tools/inductor/choke_box_rules.h"
#include "tools/inductor/choke_record.h"
#include "tools/inductor/choke_window.h"

#include <string>

using namespace kelmora;
using namespace kelmora::inductor;

namespace {

struct Environment {
    kelmora::test::ScopedRecordingServices services;
    inductor::test::ChokeCatalogueFixture catalogue;
};

/// A text the input box may show for the design's value.
bool readsBack(Box b, const std::string& shown, const ChokeWindowState& s) {
    ChokeDesign d = s.design;
    if (shown == ShowTexts(d, true)[b])
        return true;
    // The display empties the fill-factor box while it is disabled.
    if (b == Box::WindFactor && !s.enables.fill && shown.empty())
        return true;
    if (b == Box::RdcMax && shown.find_first_not_of(" \t") == std::string::npos)
        return d.rdcMax == kNoResistanceLimit;
    return Val(shown) / RuleOf(b, d).perUnit == DesignValue(b, d);
}

void checkBoxesReadBack(ChokeWindow& w) {
    const ChokeWindowState& s = w.model().state();
    for (int i = 0; i < kBoxCount; ++i) {
        const Box b = static_cast<Box>(i);
        auto* box = w.findChild<widgets::ValueBox*>(QString::fromLatin1(boxName(b)));
        if (!box)
            fuzz::fail(boxName(b));
        const std::string shown = box->text().toStdString();
        if (shown != w.model().box(b).text)
            fuzz::fail(qPrintable(QStringLiteral("%1 shows '%2' while the window holds '%3'")
                                      .arg(QString::fromLatin1(boxName(b)), box->text(),
                                           QString::fromStdString(w.model().box(b).text))));
        if (i <= static_cast<int>(Box::Mui) && !box->changedByUser() && !readsBack(b, shown, s))
            fuzz::fail(qPrintable(QStringLiteral("%1 shows '%2', which is not the design's value")
                                      .arg(QString::fromLatin1(boxName(b)), box->text())));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Environment* env = fuzz::lastingEnvironment<Environment>();
    return fuzz::runToolWindowSession<ChokeWindow>(env->services, data, size, kChokeRecordLength,
                                                   checkBoxesReadBack);
}
