// The magnetic regulator window driven by a fuzzed sequence of typed texts and
// actions (offscreen, see driveToolWindow for the actions) on two rings: no
// exception escapes a handler, Open or Print, no box, warning or grid cell
// shows a NaN or an infinity, after every action each box shows the text and
// tool tip the window's state holds for it, and a file the window saved opens
// again.
//
// One input stays within its time: a tiny current gives designs of up to
// 32767 rows, and every keystroke reruns the design, so that one input once
// ran for minutes under the sanitizers. The window here counts the rows of
// the designs its input runs (typing, a ring chosen, Open and Print) and of
// the grids the driver looks through; once they pass kMostRowsPerInput the
// rest of that input runs without a design: its boxes and list take no more
// input and Open and Print do nothing. The program's own turn cap stays as
// it is.
#include "catalogue/catalogue.h"
#include "common/codec/entry_file.h"
#include "common/numbers/numeric_error.h"
#include "fixture.h"
#include "recording_services.h"
#include "regulator_rings_sql.h"
#include "support/fuzz_support.h"
#include "support/lasting_environment.h"
#include "support/tool_window_session.h"
#include "support/window_driver.h"
#include "tools/magnetic_regulator/regulator_record.h"
#include "tools/magnetic_regulator/regulator_window.h"

#include <QLineEdit>
#include <QListWidget>

using namespace kelmora;
using namespace kelmora::regulator;

namespace {

/// Half a design of the largest kind, whose grid of 32767 rows takes some
/// seconds under the sanitizers (nearly all of it the grid's texts). A design
/// counts its rows plus one, so that many small ones count too, and so does
/// each look through the grid after an action. A typed change that passes the
/// bound still runs its design, so an input formats at most about one and a
/// half grids of the largest kind, while the thousand keystrokes of an input
/// with designs of some ten rows stay within the bound.
constexpr long long kMostRowsPerInput = (kMostTurns + 1) / 2;

struct Environment {
    Environment() {
        catalogue::installShared(catalogue::Catalogue::open(
            kelmora::test::makeCatalogueFile(dir, regulator::test::TwoRingsSql()), {}));
    }
    kelmora::test::ScopedRecordingServices services;
    QTemporaryDir dir;
};

/// The regulator window with a budget of rows for one input.
class BudgetedRegulatorWindow : public RegulatorWindow {
public:
    BudgetedRegulatorWindow() {
        // Connected after the window's own handlers, so these run after the
        // design of the change.
        for (QLineEdit* box : findChildren<QLineEdit*>())
            connect(box, &QLineEdit::textChanged, this, [this] { spend(shownRows()); });
        connect(findChild<QListWidget*>(QStringLiteral("lstSize")), &QListWidget::currentRowChanged,
                this, [this] { spend(shownRows()); });
    }

    shell::OpenedFile open(const QString& path) override {
        if (!spend(rowsOpenFormats(path)))
            return {};
        shell::OpenedFile step = RegulatorWindow::open(path);
        fuzz::check(step || path != written_, "a file the regulator wrote is refused");
        return step;
    }
    void save(const QString& path) override {
        written_.clear();
        RegulatorWindow::save(path);
        written_ = path;
    }
    void print() override {
        if (spend(shownRows()))
            RegulatorWindow::print();
    }
    /// The driver has looked through everything the window shows.
    void lookedThrough() { spend(state().grid().rows()); }

private:
    /// The rows of the design shown, plus one.
    long long shownRows() const {
        const RegulatorDesign* design = state().design();
        return 1 + (design ? static_cast<long long>(design->rows.size()) : 0);
    }
    /// The rows of the grids that opening the file works out, whether it then
    /// accepts the file or not: the click on the file's ring with the present
    /// inputs, and the file's own design.
    long long rowsOpenFormats(const QString& path) const {
        try {
            const RegulatorRecord r =
                DecodeRegulatorRecord(codec::readEntryFile(path, kRegulatorRecordLength),
                                      static_cast<int>(state().rings().size()));
            const std::optional<RingData> ring =
                state().rings()[static_cast<std::size_t>(r.ToroidIndex)].data;
            if (!ring)
                return 1;
            return designRows(r.inputs, *ring) + (r.ToroidIndex != state().ToroidIndex()
                                                      ? designRows(state().inputs(), *ring)
                                                      : 0);
        } catch (const std::exception&) {
            return 1; // refused before any design
        }
    }
    /// A design's rows plus one, and one for a design that throws (its grid
    /// is never formatted).
    static long long designRows(const RegulatorInputs& in, const RingData& ring) {
        try {
            const std::optional<double> tdTb = CalcBlockingTime(in);
            return 1 + static_cast<long long>(
                           CalcRegulator(in, tdTb.value_or(0), tdTb.has_value(), ring).rows.size());
        } catch (const NumericError&) {
            return 1;
        }
    }
    /// Counts `rows`; true while they stay within the bound. Past it, the
    /// input voltage is emptied through its box, which leaves no design and
    /// a grid quick to look through, and the boxes and the list take no more
    /// input.
    bool spend(long long rows) {
        rows_ += rows;
        if (rows_ <= kMostRowsPerInput)
            return true;
        if (!locked_) {
            locked_ = true;
            findChild<QLineEdit*>(QStringLiteral("txtVoltage"))->setText(QString());
            for (QLineEdit* box : findChildren<QLineEdit*>())
                box->setReadOnly(true);
            findChild<QListWidget*>(QStringLiteral("lstSize"))->setEnabled(false);
        }
        return false;
    }

    long long rows_ = 0;
    bool locked_ = false;
    /// The file this window saved last (the driver opens it right after).
    QString written_;
};

/// Each box shows what the state holds for it: the same text and tool tip.
void checkBoxesShowTheState(RegulatorWindow& w) {
    for (int i = 0; i < kBoxCount; ++i) {
        const Box box = static_cast<Box>(i);
        const auto* edit = w.findChild<QLineEdit*>(QString::fromLatin1(BoxName(box)));
        fuzz::check(edit != nullptr, "a box of the state is not in the window");
        fuzz::check(edit->text() == QString::fromStdString(w.state().text(box)),
                    "a box shows another text than the state holds");
        fuzz::check(edit->toolTip() == QString::fromStdString(w.state().toolTip(box)),
                    "a box shows another tool tip than the state holds");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Environment* env = fuzz::lastingEnvironment<Environment>();
    return fuzz::runToolWindowSession<BudgetedRegulatorWindow>(
        env->services, data, size, kRegulatorRecordLength, [](BudgetedRegulatorWindow& w) {
            checkBoxesShowTheState(w);
            w.lookedThrough();
        });
}
