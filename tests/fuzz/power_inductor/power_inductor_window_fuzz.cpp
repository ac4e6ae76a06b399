// The power inductor window driven by a fuzzed sequence of typed texts and
// actions (offscreen, see driveToolWindow for the actions): no exception
// escapes a handler, Open or Print, no box, label or list shows a NaN or an
// infinity, every point of the charts' tables is finite, and after every
// action each box holds the value the design holds: the text the window
// writes for it, or a typed text that reads back to exactly that value (a box
// typed in and not left yet, whose check has not run, aside), and shows that
// text, in E notation where it is too long for the box; and saved, the design
// opens again with the same texts, which save the same bytes.
#include "common/codec/entry_file_error.h"
#include "fixture_catalogue.h"
#include "recording_services.h"
#include "shell/shell_host.h"
#include "support/fuzz_support.h"
#include "support/lasting_environment.h"
#include "support/tool_window_session.h"
#include "support/window_driver.h"
#include "tools/power_inductor/bh_log_record.h"
#include "tools/power_inductor/power_inductor_window.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <cmath>

using namespace kelmora;
using namespace kelmora::power_inductor;

namespace {

const QString kHeader = QStringLiteral("Power inductor properties").leftJustified(40);

struct Environment {
    Environment() { catalogue::installShared(power_inductor::test::OpenFixtureCatalogue(dir)); }
    kelmora::test::ScopedRecordingServices services;
    QTemporaryDir dir;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Environment* env = fuzz::lastingEnvironment<Environment>();
    return fuzz::runToolWindowSession<PowerInductorWindow>(
        env->services, data, size, kBHLogRecordLength, [](PowerInductorWindow& w) {
            const PowerInductorState& s = w.state();
            for (int b = 0; b < kBoxCount; ++b) {
                const auto box = static_cast<Box>(b);
                const auto* shown = w.findChild<QLineEdit*>(boxName(box));
                const double value = s.boxValue(box);
                const QString text = s.boxText(box);
                // A text too long for its box shows in E notation, but to the user editing it.
                fuzz::check(shown && shown->text() ==
                                         (shown->hasFocus() ? text : shownBoxText(box, text)),
                            "a box shows another text than the state holds");
                // Before the first result a box holds its design text and the value 0.
                const bool unset = text == designText(box) && value == 0;
                if (!unset && s.typingBox() != box && !showsValue(box, text, value))
                    fuzz::fail(qPrintable(boxName(box) + QStringLiteral(" shows ") + text +
                                          QStringLiteral(" for ") +
                                          QString::number(value, 'g', 17)));
            }
            // The design saved and opened again gives the same texts, and saved
            // once more the same bytes; a file the window wrote is never refused
            // (a box typed in and not left is checked by Save first).
            if (!s.typingBox()) {
                const QByteArray saved = EncodeBHLogRecord(s.entries(), kHeader);
                // The texts as the file keeps them, without the blanks that fill a field.
                const BHEntries entries = DecodeBHLogRecord(saved);
                QString texts;
                for (const QString& t : entries.texts)
                    texts += QLatin1Char('|') + t;
                try {
                    const PowerInductorState reopened = s.opened(entries);
                    for (int b = 0; b < kBoxCount; ++b) {
                        const auto box = static_cast<Box>(b);
                        if (reopened.boxText(box) != entries.texts[static_cast<std::size_t>(b)])
                            fuzz::fail(qPrintable(boxName(box) + QStringLiteral(" opens as ") +
                                                  reopened.boxText(box) + QStringLiteral(": ") +
                                                  texts));
                    }
                    fuzz::check(EncodeBHLogRecord(reopened.entries(), kHeader) == saved,
                                "a saved design opened again saves other bytes");
                } catch (const codec::EntryFileError&) {
                    fuzz::fail(qPrintable(QStringLiteral("a file the window wrote is refused: ") +
                                          texts +
                                          QStringLiteral(" fix µe %1, gap %2")
                                              .arg(s.fixPermeability())
                                              .arg(s.enableGap())));
                }
            }
            // The stored graph's titles are texts of the entry file.
            for (int tab = 0; tab < kTabCount; ++tab)
                for (int series = 0; series < 2; ++series)
                    for (const ChartPoint& p : w.state().chart(tab).series(series))
                        fuzz::check(std::isfinite(p.x) && std::isfinite(p.y),
                                    "a chart point is not finite");
        });
}
