// Guards that every flyback design the wizard saves opens again: a box typed
// key by key with an extreme value it accepts (1e308, -1e308, 1e-308, the
// widest number its field takes), the rest of the design as usual, saved at
// the last step; Open of that file gives the message the last Continue gave,
// at the last step, and saving again gives the same bytes.
// Fault guarded: a custom Ae of 1e308 or a foil of 1e-308 mm, for which the
// last Continue says "Calculation error" and stays, was saved there and then
// refused by Open as "Wrong log file or file corrupted".
#include "program_fixture.h"
#include "program_helpers.h"
#include "window_typing.h"

#include "common/platform/guard.h"
#include "tools/flyback/flyback_window.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace kelmora;
using flyback::test::customFoil;
using flyback::test::Entries;
using flyback::test::withSupplyAndOutputs;

class FlybackExtremesFilesTest : public QObject {
    Q_OBJECT

private slots:
    void aDesignSavedWithAnExtremeValueOpensAgain_data() {
        QTest::addColumn<bool>("foil");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        std::vector<std::pair<int, QString>> wire;
        for (int i = 0; i < 9; ++i)
            wire.emplace_back(1, QStringLiteral("input_text_%1").arg(i));
        for (const char* box : {"Flux_text", "Interleaving_text", "Screen_text"})
            wire.emplace_back(2, QString::fromLatin1(box));
        for (const char* box : {"PrimWindings_text", "PrimLayers_text", "PrimStrands_text"})
            wire.emplace_back(3, QString::fromLatin1(box));
        for (const char* box : {"SecLayer_text", "SecStrands_text"})
            wire.emplace_back(4, QString::fromLatin1(box));
        for (const char* box : {"Supply_text", "SupplyNrOfLayers_text", "Output_text_0",
                                "Output_text_1", "Output_text_2", "OutputNrOfLayers_text"})
            wire.emplace_back(5, QString::fromLatin1(box));
        for (const char* box : {"PrimaryWireDiameter_combo", "WireDiameter_combo_1",
                                "WireDiameter_combo_2", "WireDiameter_combo_3"})
            wire.emplace_back(6, QString::fromLatin1(box));
        wire.emplace_back(7, QStringLiteral("Airgap_text"));
        std::vector<std::pair<int, QString>> foil;
        for (int i = 0; i < 7; ++i)
            foil.emplace_back(1, QStringLiteral("CustomInput_text_%1").arg(i));
        for (const char* box : {"SecLayer_text"})
            foil.emplace_back(4, QString::fromLatin1(box));
        foil.emplace_back(6, QStringLiteral("foil_text"));
        // The top and bottom of a double, and the widest numbers the ten
        // characters of a box hold.
        const char* texts[] = {"1e308", "-1e308", "1e-308", "1.5e308", "1.7976e308", "9999999999"};
        for (const auto& [boxes, onFoil] : {std::pair{wire, false}, std::pair{foil, true}})
            for (const auto& [step, box] : boxes)
                for (const char* text : texts)
                    QTest::addRow("%s %s %s", onFoil ? "foil" : "wire", qPrintable(box), text)
                        << onFoil << step << box << QString::fromLatin1(text);
    }

    void aDesignSavedWithAnExtremeValueOpensAgain() {
        QFETCH(bool, foil);
        QFETCH(int, step);
        QFETCH(QString, box);
        QFETCH(QString, text);
        test::ProgramFixture f;
        f.main().showTool(2);
        auto* window = qobject_cast<flyback::FlybackWindow*>(f.main().toolWindow(2));
        QVERIFY(window);
        auto& messages = f.services().messages;
        flyback::test::WindowTyping typing(*window, messages);
        // The box's own recomputation may say "Calculation error" and the
        // wizard go on; what counts is what the last Continue says.
        const QString last = typing.run(foil ? customFoil() : withSupplyAndOutputs(), [&](int at) {
            if (at == step)
                typing.type(box.toLatin1().constData(), text.toStdString());
            if (at >= step)
                messages.clear();
        });
        if (window->wizard().DesignStep() != 7)
            return; // refused before the last step: nothing to save
        const bool designed = last.isEmpty();
        const QStringList said = messages.texts();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("extreme.log"));
        messages.clear();
        test::fileMenu(f, "mnuFileSave", file);
        if (!designed && said != QStringList{platform::kCalculationError}) {
            // The last step's rule refused the value: Save writes nothing.
            QVERIFY(!QFile::exists(file));
            return;
        }
        QCOMPARE(messages.texts(), QStringList());
        const QByteArray bytes = test::bytesOf(file);
        QVERIFY(!bytes.isEmpty());

        test::ProgramFixture opened;
        test::fileMenu(opened, "mnuFileOpen", file);
        QCOMPARE(opened.services().messages.texts(), said);
        auto* again = qobject_cast<flyback::FlybackWindow*>(opened.main().toolWindow(2));
        QVERIFY(again);
        QCOMPARE(again->wizard().DesignStep(), 7);
        QCOMPARE(again->resultSheet() != nullptr, designed);
        QCOMPARE(test::editOf(again, box)->text().trimmed(),
                 test::editOf(window, box)->text().trimmed());
        opened.services().messages.clear();
        test::fileMenu(opened, "mnuFileSave", file);
        QCOMPARE(opened.services().messages.texts(), QStringList());
        QCOMPARE(test::bytesOf(file), bytes);
    }
};

QTEST_MAIN(FlybackExtremesFilesTest)
#include "flyback_extremes_files_test.moc"
