// Guards every file the forward design (tool 3) writes over the shipped
// catalogue: designs on every size of every family the size list offers,
// with every power grade, on wire and on foil, simple and split, with and
// without the supply and one to three outputs, and typed values of many
// digits, each in a program just started or in the window of the design
// before; saved through the File menu and opened again through it: no
// message, the same boxes, the same design and sheet, and the same bytes
// when saved again. The wires are picked from their lists, whose entries
// reach the sheet as the catalogue writes them: with "." in any locale
// (under a comma locale they once read "1,12" and were designed as 1 mm).
#include "forward_user.h"
#include "program_fixture.h"
#include "program_helpers.h"

#include "catalogue/catalogue.h"
#include "catalogue/layout.h"
#include "catalogue/records.h"
#include "common/numbers/format_mask.h"
#include "tools/forward/forward_window.h"
#include "tools/forward/fwd_entries.h"
#include "tools/forward/fwd_result_window.h"

#include <QAction>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <map>
#include <memory>

using namespace kelmora;
using forward::Ctl;
using forward::FwdEntries;
using forward::test::AsShown;
using forward::test::ForwardUser;
using forward::test::SameDesign;
using forward::test::UserDesign;

namespace {

QtMessageHandler qtHandler = nullptr;

// The offscreen platform cannot raise or grab for a drop-down and says so
// each time one opens.
void quietDropDowns(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        qtHandler(type, context, text);
}

/// Texts of many digits, each within the ten characters its field keeps.
// clang-format off
const std::array<std::array<const char*, 9>, 4> kInputs = {{
    {"", "311.12345", "12.345678", "0.5123456", "0.7123456", "0.4123456", "40.123456", "45.987654", "0.1234567"},
    {"", "48", "5", "0.5", "0.7", "0.45", "60", "40", "1"},
    {"", "85.0000001", "24.5", "1.25", "0.35", "0.3333333", "25.5", "70.25", "0.5"},
    {"", "400", "3.3", "0", "0", "0.25", "55", "55", "0"},
}};
// clang-format on

/// The design of the n-th size of the family-th family: the grade, the
/// options and the outputs turn with n, the typed values with the family,
/// so that each size meets another combination.
UserDesign designFor(int n, int family, const std::string& familyName, const std::string& size,
                     const catalogue::MaterialRecord& grade) {
    UserDesign d;
    d.grade = grade.matname;
    d.family = familyName;
    d.size = size;
    const auto& inputs = kInputs[static_cast<std::size_t>(family % 4)];
    for (std::size_t i = 0; i < 9; ++i)
        d.inputs[i] = inputs[i];
    // A frequency the grade's loss fit covers, 100 kHz where it can.
    const double fKHz = std::clamp(100.0, grade.freqMin() / 1000, grade.freqMax / 1000);
    d.inputs[0] = family % 2 == 0 ? Format(fKHz, "0.0###") : Format(fKHz, "#0.0");
    d.foil = n % 3 == 1;
    d.split = n % 2 == 1;
    d.iec = n % 4 == 2;
    d.demagOnPrimary = n % 5 == 3;
    if (family % 3 == 1) {
        // A foil's turns with their interleaving may not fit a small core.
        d.interleaving = d.foil ? "0" : "0.0512345";
        d.screen = "0.0987654";
    }
    // A one-character literal goes through std::string: gcc 12 at -O2 and above
    // warns (-Wrestrict) about its own inlined assignment of one.
    d.primStrands = std::string(n % 6 == 5 ? "2" : "1");
    d.foilThickness.clear();
    if (n % 3 != 2)
        d.supply = n % 2 == 0 ? "15.123456" : "-12";
    static const std::vector<std::string> outputs = {"5.5", "12.123456", "24"};
    d.outputs.assign(outputs.begin(), outputs.begin() + n % 4);
    return d;
}

} // namespace

class ForwardCatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qtHandler = qInstallMessageHandler(quietDropDowns); }
    void cleanupTestCase() { qInstallMessageHandler(qtHandler); }

    void everyCatalogueDesignOpensAgain() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("design.log"));
        QStringList grades;
        QStringList families;
        int designs = 0;
        // A program just started for every third family; the families
        // between go on in the window of the family before, each size from
        // step 1 again.
        std::size_t gradeCount = 0;
        std::unique_ptr<test::ProgramFixture> program;
        for (int family = 0; family < forward::kFwdFamilyCount; ++family) {
            if (family % 3 == 0) {
                program.reset();
                program = std::make_unique<test::ProgramFixture>();
                program->main().showTool(3);
            }
            test::ProgramFixture& f = *program;
            auto* window = dynamic_cast<forward::ForwardWindow*>(f.main().toolWindow(3));
            QVERIFY(window);
            forward::ForwardWizard& w = window->wizard();
            const std::vector<std::string> familyNames = w.form().items(Ctl::CorefamilyCombo);
            const std::vector<std::string> gradeNames = w.form().items(Ctl::FeriteCombo);
            gradeCount = gradeNames.size();
            std::map<std::string, catalogue::MaterialRecord> rows;
            catalogue::RecordSet materials = catalogue::shared().openTable(catalogue::kMaterials);
            for (materials.moveFirst(); !materials.eof(); materials.moveNext()) {
                const catalogue::MaterialRecord row = catalogue::readMaterial(materials);
                rows[row.matname] = row;
            }
            const std::string& name = familyNames[static_cast<std::size_t>(family)];
            families << QString::fromStdString(name);
            // The family's sizes as its list offers them.
            std::vector<std::string> sizes;
            {
                catalogue::RecordSet table = catalogue::shared().openTable(name + " cores");
                for (table.moveFirst(); !table.eof(); table.moveNext())
                    sizes.push_back(table.field(1).toText());
            }
            QVERIFY2(!sizes.empty(), name.c_str());
            ForwardUser user(*window);
            for (const std::string& size : sizes) {
                const std::string& grade =
                    gradeNames[static_cast<std::size_t>(designs) % gradeNames.size()];
                const UserDesign d = designFor(designs, family, name, size, rows.at(grade));
                const QByteArray what = QByteArray::number(designs) + ": " + name.c_str() + " " +
                                        size.c_str() + " in " + grade.c_str();
                ++designs;
                grades << QString::fromStdString(grade);
                auto& messages = f.services().messages;
                messages.clear();
                f.main().placeToolForm(window);
                ForwardUser::press(window, "Reenter_button");
                QVERIFY2(user.enter(d) && messages.shown.empty(),
                         what + ": " + messages.texts().join(" | ").toUtf8());
                // Each wire, picked from its list or typed, reads whole as
                // the number the design takes, and so does each entry offered.
                for (Ctl wire : {Ctl::WireDiam1, Ctl::SecondaryWireDiamCombo, Ctl::WireDiam2,
                                 Ctl::WireDiam3, Ctl::DemagWireDiamCombo}) {
                    std::vector<std::string> texts = w.form().items(wire);
                    texts.push_back(w.form().text(wire));
                    for (const std::string& text : texts) {
                        bool number = false;
                        QLocale::c().toDouble(QString::fromStdString(text), &number);
                        QVERIFY2(text.empty() || number,
                                 what + ": the wire '" + text.c_str() + "'");
                    }
                }
                const FwdEntries entries = w.entries();
                const forward::ForwardDesign design = w.design();
                const forward::FwdSheet sheet = w.sheet();
                test::fileMenu(f, "mnuFileSave", file);
                const QByteArray saved = test::bytesOf(file);
                QVERIFY2(saved.size() == 502, what);
                test::fileMenu(f, "mnuFileOpen", file);
                QVERIFY2(messages.shown.empty(),
                         what + ": " + messages.texts().join(" | ").toUtf8());
                QVERIFY2(AsShown(w.entries()) == AsShown(entries), what);
                QVERIFY2(SameDesign(w.design(), design), what);
                QVERIFY2(w.sheet().fields == sheet.fields && w.sheet().table == sheet.table, what);
                test::fileMenu(f, "mnuFileSave", file);
                QVERIFY2(test::bytesOf(file) == saved, what);
            }
        }
        // Every family and every power grade met.
        QCOMPARE(families.size(), forward::kFwdFamilyCount);
        grades.removeDuplicates();
        QCOMPARE(static_cast<std::size_t>(grades.size()), gradeCount);
    }
};

QTEST_MAIN(ForwardCatalogueTest)
#include "forward_catalogue_test.moc"
