// The flyback wizard's window driven by a fuzzed sequence of typed texts and
// actions (offscreen, see driveToolWindow for the actions): no exception
// escapes a handler, Open or Print, neither the wizard nor its result sheet
// shows a NaN or an infinity, and every box (the editable lists' too) shows
// exactly the text the wizard holds for it, the text its step, the sheet
// and Save use.
#include "flyback_fixture.h"
#include "recording_services.h"
#include "support/fuzz_support.h"
#include "support/lasting_environment.h"
#include "support/tool_window_session.h"
#include "support/window_driver.h"
#include "tools/flyback/flyback_log_record.h"
#include "tools/flyback/flyback_window.h"

#include <QComboBox>
#include <QLineEdit>

using namespace kelmora;
using namespace kelmora::flyback;

namespace {

struct Environment {
    kelmora::test::ScopedRecordingServices services;
    flyback::test::ScopedFixtureCatalogue catalogue;
};

/// The wizard's control that a box of the window shows: its own name, or
/// for the line of an editable list the list's name.
std::string controlOf(const QLineEdit& box) {
    if (const auto* list = qobject_cast<const QComboBox*>(box.parentWidget());
        list && list->lineEdit() == &box)
        return list->objectName().toStdString();
    return box.objectName().toStdString();
}

void checkBoxesShowTheWizardsTexts(FlybackWindow& w) {
    const form::FormState& f = w.wizard().form();
    for (const QLineEdit* box : w.findChildren<QLineEdit*>()) {
        const std::string name = controlOf(*box);
        if (!f.has(name))
            continue;
        if (box->text().toStdString() != f.text(name)) {
            const std::string what = name + " shows '" + box->text().toStdString() +
                                     "' where the wizard holds '" + f.text(name) + "'";
            fuzz::fail(what.c_str());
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
    return fuzz::runToolWindowSession<FlybackWindow>(
        env->services, data, size, kFBLogRecordLength, [](FlybackWindow& w) {
            checkBoxesShowTheWizardsTexts(w);
            if (w.resultSheet())
                fuzz::checkNothingNonFiniteShown(*w.resultSheet());
        });
}
