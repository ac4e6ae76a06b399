// The forward wizard's window driven by a fuzzed sequence of typed texts and
// actions (offscreen, see driveToolWindow for the actions): no exception
// escapes a handler, Open or Print, neither the wizard nor its result sheet
// shows a NaN or an infinity, and after every action each box shows the text
// the wizard's state holds for it (an editable list once completed a typed
// "0.3" into an entry while the design kept the typed text).
#include "forward_fixture.h"
#include "recording_services.h"
#include "support/fuzz_support.h"
#include "support/lasting_environment.h"
#include "support/tool_window_session.h"
#include "support/window_driver.h"
#include "tools/forward/forward_window.h"
#include "tools/forward/fwd_log_record.h"
#include "tools/forward/fwd_result_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

using namespace kelmora;
using namespace kelmora::forward;

namespace {

struct Environment {
    kelmora::test::ScopedRecordingServices services;
    forward::test::ForwardCatalogue catalogue;
};

/// Every box, editable list and list of the window shows what the wizard's
/// form state holds for it: the text of a box or an editable list, the
/// choice of a list.
void checkBoxesShowTheState(ForwardWindow& w) {
    const form::FormState& form = w.wizard().form().state();
    for (const std::string& name : form.names()) {
        const form::Control& c = form.control(name);
        const QString objectName = QString::fromStdString(name);
        const QString text = QString::fromStdString(c.text);
        if (c.kind == form::Kind::TextBox) {
            if (const auto* box = w.findChild<QLineEdit*>(objectName))
                fuzz::check(box->text() == text, "a box shows another text than the wizard holds");
        } else if (c.kind == form::Kind::ComboBox) {
            if (const auto* list = w.findChild<QComboBox*>(objectName)) {
                fuzz::check(list->currentIndex() == c.index,
                            "a list shows another choice than the wizard holds");
                if (list->isEditable())
                    fuzz::check(list->currentText() == text,
                                "an editable list shows another text than the wizard holds");
            }
        } else if (c.kind == form::Kind::ListBox) {
            if (const auto* list = w.findChild<QListWidget*>(objectName))
                fuzz::check(list->currentRow() == c.index,
                            "a list shows another choice than the wizard holds");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Environment* env = fuzz::lastingEnvironment<Environment>();
    return fuzz::runToolWindowSession<ForwardWindow>(
        env->services, data, size, kFwdLogRecordLength, [](ForwardWindow& w) {
            checkBoxesShowTheState(w);
            if (w.resultSheet())
                fuzz::checkNothingNonFiniteShown(*w.resultSheet());
        });
}
