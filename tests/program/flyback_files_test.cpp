// Guards the flyback design's entry file (tool 2) as the user meets it in the
// program over the shipped catalogue: every box whose text the file keeps in
// a field of ten characters takes no more than those ten, typed key by key,
// so that the file, saved and opened through the File menu, gives back the
// text the box showed and the design made from it.
// Fault guarded: V in typed as "300.12345678" was designed with every digit,
// the file kept "300.123456", and Open designed with that, without a word.
#include "program_fixture.h"
#include "program_helpers.h"
#include "window_typing.h"

#include "tools/flyback/flyback_log_record.h"
#include "tools/flyback/flyback_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

using namespace kelmora;
using flyback::test::Entries;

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

QLineEdit* editOf(QWidget* window, const QString& name) {
    QWidget* control = window->findChild<QWidget*>(name);
    if (auto* list = qobject_cast<QComboBox*>(control))
        return list->lineEdit();
    return qobject_cast<QLineEdit*>(control);
}

/// `text` led on to one character more than the field keeps, its first ten
/// characters the same number ("300" gives "300.0000001").
QString oneCharacterMore(QString text) {
    if (!text.contains(QLatin1Char('.')))
        text += QLatin1Char('.');
    while (text.size() < flyback::kFBTextWidth)
        text += QLatin1Char('0');
    return text + QLatin1Char('1');
}

Entries withSupplyAndOutputs() {
    Entries d;
    d.supply = "15";
    d.outputs = 3;
    return d;
}

/// A custom core of 99999 mm³ with a foil secondary.
Entries customFoil() {
    Entries d;
    d.family.clear();
    d.custom = {"99999", "650", "640", "45", "20", "180", "50"};
    d.foil = true;
    d.iec = true;
    return d;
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
                QLineEdit* edit = editOf(window, name);
                QVERIFY2(edit, qPrintable(name));
                if (!edit->isVisible() || !edit->isEnabled() || edit->text().trimmed().isEmpty())
                    continue;
                typed[name] = oneCharacterMore(edit->text());
                edit->setFocus();
                QTest::keyClick(edit, Qt::Key_End);
                QTest::keyClicks(edit, typed[name].mid(edit->text().size()));
            }
        });
        QCOMPARE(message, QString());
        QVERIFY(typed.size() >= 20);
        QMap<QString, QString> shown;
        for (auto it = typed.begin(); it != typed.end(); ++it) {
            shown[it.key()] = editOf(window, it.key())->text();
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
            QCOMPARE(editOf(again, it.key())->text(), it.value());
        QVERIFY(again->wizard().design().state() == designed);
    }
};

QTEST_MAIN(FlybackFilesTest)
#include "flyback_files_test.moc"
