// Guards the flyback design's entry file (tool 2) as the user meets it in the
// program over the shipped catalogue: every box whose text the file keeps in
// a field of ten characters takes no more than those ten, typed key by key,
// so that the file, saved and opened through the File menu, gives back the
// text the box showed and the design made from it; and every box typed or
// stored with the top and the bottom of a double (1.5e308, 1.79e308,
// 4.9e-324) gives no message beyond the steps' own and the calculation
// error, and a design that takes it opens to the same boxes and bytes.
// Fault guarded: V in typed as "300.12345678" was designed with every digit,
// the file kept "300.123456", and Open designed with that, without a word.
#include "design_script.h"
#include "program_fixture.h"
#include "program_helpers.h"
#include "window_typing.h"

#include "tools/flyback/flyback_log_record.h"
#include "tools/flyback/flyback_window.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

using namespace kelmora;
using flyback::test::customFoil;
using flyback::test::Entries;
using flyback::test::withSupplyAndOutputs;

namespace {

/// The boxes each step fills whose texts go into the file's text fields.
const std::map<int, std::vector<QString>>& storedBoxes() {
    static const std::map<int, std::vector<QString>> boxes = [] {
        std::map<int, std::vector<QString>> b;
        for (int i = 0; i < 9; ++i)
            b[1].push_back(QStringLiteral("input_text_%1").arg(i));
        for (int i = 0; i < 7; ++i)
            b[1].push_back(QStringLiteral("CustomInput_text_%1").arg(i));
        b[2] = {"Flux_text", "Interleaving_text", "Screen_text"};
        b[3] = {"PrimWindings_text", "PrimLayers_text", "PrimStrands_text"};
        b[4] = {"SecLayer_text", "SecStrands_text"};
        b[5] = {"Supply_text",   "SupplyNrOfLayers_text", "Output_text_0",
                "Output_text_1", "Output_text_2",         "OutputNrOfLayers_text"};
        b[6] = {"PrimaryWireDiameter_combo", "WireDiameter_combo_1", "foil_text",
                "WireDiameter_combo_2", "WireDiameter_combo_3"};
        b[7] = {"Airgap_text"};
        return b;
    }();
    return boxes;
}

/// What the stored boxes show, their blanks cut off.
QMap<QString, QString> storedTexts(QWidget* window) {
    QMap<QString, QString> texts;
    for (const auto& [step, names] : storedBoxes())
        for (const QString& name : names)
            texts[name] = test::editOf(window, name)->text().trimmed();
    return texts;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

} // namespace

Q_DECLARE_METATYPE(flyback::test::Entries)

class FlybackFilesTest : public QObject {
    Q_OBJECT

private slots:
    void everyBoxTakesWhatItsFieldKeeps_data() {
        QTest::addColumn<Entries>("design");
        QTest::newRow("standard core, wire, supply and three outputs") << withSupplyAndOutputs();
        QTest::newRow("custom core, foil") << customFoil();
    }

    void everyBoxTakesWhatItsFieldKeeps() {
        QFETCH(Entries, design);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("digits.log"));
        test::ProgramFixture f;
        f.main().showTool(2);
        auto* window = qobject_cast<flyback::FlybackWindow*>(f.main().toolWindow(2));
        QVERIFY(window);
        flyback::test::WindowTyping typing(*window, f.services().messages);
        // Each box the step has filled made one character longer than its
        // field keeps, key by key at its end, through texts of the same
        // number (a turns box checks every change).
        QMap<QString, QString> typed;
        const QString message = typing.run(design, [&](int step) {
            for (const QString& name : storedBoxes().at(step)) {
                QLineEdit* edit = test::editOf(window, name);
                QVERIFY2(edit, qPrintable(name));
                if (!edit->isVisible() || !edit->isEnabled() || edit->text().trimmed().isEmpty())
                    continue;
                typed[name] = test::oneCharacterMore(edit->text(), flyback::kFBTextWidth);
                edit->setFocus();
                QTest::keyClick(edit, Qt::Key_End);
                QTest::keyClicks(edit, typed[name].mid(edit->text().size()));
            }
        });
        QCOMPARE(message, QString());
        QVERIFY(typed.size() >= 20);
        QMap<QString, QString> shown;
        for (auto it = typed.begin(); it != typed.end(); ++it) {
            shown[it.key()] = test::editOf(window, it.key())->text();
            // The step writes the flux it designs with.
            if (it.key() != QLatin1String("Flux_text"))
                QCOMPARE(shown[it.key()], it.value().left(flyback::kFBTextWidth));
            QCOMPARE(QString::fromStdString(window->wizard().form().text(it.key().toStdString())),
                     shown[it.key()]);
        }
        const flyback::FlybackDesignState designed = window->wizard().design().state();
        test::fileMenu(f, "mnuFileSave", file);
        QCOMPARE(f.services().messages.texts(), QStringList());

        test::ProgramFixture opened;
        test::fileMenu(opened, "mnuFileOpen", file);
        QCOMPARE(opened.services().messages.texts(), QStringList());
        auto* again = qobject_cast<flyback::FlybackWindow*>(opened.main().toolWindow(2));
        QVERIFY(again && again->resultSheet());
        for (auto it = shown.begin(); it != shown.end(); ++it)
            QCOMPARE(test::editOf(again, it.key())->text(), it.value());
        QVERIFY(again->wizard().design().state() == designed);
    }

    void topAndBottomOfADoubleTypedAndStored() {
        // Each box of a design typed, at its step, with the top and the
        // bottom of a double in the ten characters it takes, the rest of the
        // design as it was: refused with the calculation error or the
        // message of a step's own check, or taken, and then saved and opened
        // again to the same boxes, design and bytes; stored in the design's
        // file, refused by Open with its one message, changing nothing, or
        // taken.
        struct Base {
            Entries design;
            std::vector<std::pair<int, QString>> boxes;
        };
        Base bases[2] = {{withSupplyAndOutputs(), {}}, {customFoil(), {}}};
        for (const auto& [step, names] : storedBoxes())
            for (const QString& name : names) {
                const bool custom =
                    name.startsWith(QLatin1String("CustomInput")) || name == "foil_text";
                bases[custom ? 1 : 0].boxes.emplace_back(step, name);
            }
        QTemporaryDir dir;
        const QString baseFile = dir.filePath(QStringLiteral("base.log"));
        const QString file = dir.filePath(QStringLiteral("typed.log"));
        for (const Base& base : bases) {
            test::ProgramFixture f;
            f.main().showTool(2);
            auto* window = qobject_cast<flyback::FlybackWindow*>(f.main().toolWindow(2));
            QVERIFY(window);
            auto& messages = f.services().messages;
            flyback::test::WindowTyping typing(*window, messages);
            QCOMPARE(typing.run(base.design), QString());
            test::fileMenu(f, "mnuFileSave", baseFile);
            const QByteArray baseBytes = test::bytesOf(baseFile);
            QCOMPARE(baseBytes.size(), flyback::kFBLogRecordLength);
            for (const auto& [step, box] : base.boxes)
                for (const QString text : {"1.5e308", "1.79e308", "4.9e-324"}) {
                    const QByteArray what = box.toUtf8() + " '" + text.toUtf8() + "'";
                    test::fileMenu(f, "mnuFileOpen", baseFile); // the design as saved
                    f.main().placeToolForm(window);
                    messages.clear();
                    Entries d = base.design;
                    d.typed = {{step, box.toStdString(), text.toStdString()}};
                    if (!typing.run(d).isEmpty()) {
                        const platform::Message m = messages.shown.front();
                        const bool calculation = m.text == platform::kCalculationError &&
                                                 m.title == platform::kCalculationErrorTitle;
                        QVERIFY2(calculation ||
                                     (m.title.isEmpty() && m.icon == platform::Icon::Critical),
                                 what + ": " + m.title.toUtf8() + ": " + m.text.toUtf8());
                        flyback::FBEntries stored = flyback::DecodeFBLogRecord(baseBytes);
                        flyback::test::Field(stored, box.toStdString()) = text.toStdString();
                        QVERIFY(writeFile(file, flyback::EncodeFBLogRecord(
                                                    stored, "Flyback transformer design")));
                        // Stored, the rest of the design is the file's (the
                        // entries typed after the box follow from its value):
                        // refused with the one message and nothing changed, or
                        // taken as it stands.
                        const auto before = window->wizard().form().values();
                        messages.clear();
                        test::fileMenu(f, "mnuFileOpen", file);
                        if (messages.shown.empty()) {
                            QVERIFY2(storedTexts(window)[box] == text, what + " stored");
                        } else {
                            QVERIFY2(messages.texts() == QStringList{QStringLiteral(
                                                             "Wrong log file or file corrupted")},
                                     what + " typed: " + m.text.toUtf8() +
                                         ", stored: " + messages.texts().join(" | ").toUtf8());
                            QVERIFY2(window->wizard().form().values() == before, what + " stored");
                        }
                        continue;
                    }
                    const QMap<QString, QString> shown = storedTexts(window);
                    QVERIFY2(shown[box] == text, what + " shows " + shown[box].toUtf8());
                    const flyback::FlybackDesignState designed = window->wizard().design().state();
                    test::fileMenu(f, "mnuFileSave", file);
                    const QByteArray bytes = test::bytesOf(file);
                    messages.clear();
                    test::fileMenu(f, "mnuFileOpen", file);
                    QVERIFY2(messages.shown.empty(),
                             what + ": " + messages.texts().join(" | ").toUtf8());
                    QVERIFY2(storedTexts(window) == shown, what);
                    QVERIFY2(window->wizard().design().state() == designed, what);
                    test::fileMenu(f, "mnuFileSave", file);
                    QVERIFY2(test::bytesOf(file) == bytes, what);
                }
        }
    }
};

QTEST_MAIN(FlybackFilesTest)
#include "flyback_files_test.moc"
