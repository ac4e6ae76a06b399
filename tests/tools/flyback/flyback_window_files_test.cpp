// Guards the flyback's entry files through the program's File menu: a file
// holding one value its box refuses when typed gets the one refusal ("Wrong
// log file or file corrupted", title "error") and leaves the wizard, its
// result sheet and the window in front as they were; an opened file shows
// each value as it was typed, without the blanks that fill the stored text
// (no box scrolled to its padding), also a design whose texts hold blanks;
// and a file saved right after Open has the bytes of the opened one, and
// opens again.
#include "flyback_main_window.h"
#include "refused_records.h"

#include "common/codec/entry_file_error.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include <map>

using namespace kelmora;
using namespace kelmora::flyback;
using namespace kelmora::flyback::test;

namespace {

const QString kHeader = QStringLiteral("Flyback transformer design");

/// What a refused Open must leave as it was.
struct Seen {
    std::map<std::string, form::Control> wizard;
    FlybackDesignState design;
    int step = 0;
    std::map<std::string, form::Control> sheet;
    QString sheetCaption;
    QWidget* inFront = nullptr;
    int currentTool = 0;
    bool operator==(const Seen&) const = default;
};

Seen seen(FlybackMainWindow& m) {
    FlybackResultWindow* sheet = m.window->resultSheet();
    return {m.window->wizard().form().values(),
            m.window->wizard().design().state(),
            m.window->wizard().DesignStep(),
            sheet ? sheet->sheet().form().values() : std::map<std::string, form::Control>{},
            sheet ? sheet->windowTitle() : QString(),
            m.inFront(),
            shell::appState().CurrentTool};
}

/// The file of a refused record. An empty text is a field never written
/// (zero bytes): written empty it would be blanks, and blanks are what a box
/// of typed blanks keeps, which its check may take.
QByteArray fileOf(const FBEntries& entries, const RefusedRecord& row) {
    QByteArray bytes = EncodeFBLogRecord(entries, kHeader);
    if (row.typed.step > 0 && row.typed.text.empty()) {
        FBEntries marked = entries;
        Field(marked, row.typed.box) = std::string(kFBTextWidth, '#');
        const QByteArray other = EncodeFBLogRecord(marked, kHeader);
        for (int i = 0; i < bytes.size(); ++i)
            if (bytes[i] != other[i])
                bytes[i] = '\0';
    }
    return bytes;
}

/// The wizard's control a box shows (an editable list's line: the list).
std::string controlOf(const QLineEdit& box) {
    if (const auto* list = qobject_cast<const QComboBox*>(box.parentWidget());
        list && list->lineEdit() == &box)
        return list->objectName().toStdString();
    return box.objectName().toStdString();
}

} // namespace

class FlybackWindowFilesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScopedFixtureCatalogue> catalogue;

private slots:
    void initTestCase() { catalogue = std::make_unique<ScopedFixtureCatalogue>(); }
    void cleanupTestCase() { catalogue.reset(); }

    void refusedRecordsChangeNothing() {
        FlybackMainWindow m(*catalogue);
        std::map<Design, FBEntries> saved;
        for (Design d : {Design::Worked, Design::CustomFoil}) {
            FlybackWizard w(m.catalogue.catalogue());
            w.load();
            QCOMPARE(RunDesign(w, m.services.messages, d), std::string());
            saved[d] = DecodeFBLogRecord(w.FBSave(kHeader).value_or(QByteArray()));
        }
        // The worked design on screen, its result sheet in front.
        QCOMPARE(RunDesign(m.window->wizard(), m.services.messages, Design::Worked), std::string());
        QVERIFY(m.window->resultSheet());
        QCOMPARE(m.inFront(), static_cast<QWidget*>(m.window->resultSheet()));
        const Seen before = seen(m);
        for (const RefusedRecord& row : RefusedRecords()) {
            const QString what = QString::fromStdString(
                std::string(row.name) + " (" + row.typed.box + " '" + row.typed.text + "')");
            const QString path =
                m.file(QStringLiteral("refused.log"), fileOf(Spoiled(saved[row.design], row), row));
            m.services.messages.clear();
            m.fileOpen(path);
            QVERIFY2(m.services.messages.shown.size() == 1, qPrintable(what));
            QCOMPARE(m.services.messages.shown[0].text, codec::kCorruptEntryFileMessage);
            QCOMPARE(m.services.messages.shown[0].title, QStringLiteral("error"));
            QVERIFY2(seen(m) == before, qPrintable(what + QStringLiteral(" changed the window")));
        }
        // A file of another length: the same refusal, the same title.
        m.services.messages.clear();
        m.fileOpen(m.file(QStringLiteral("short.log"),
                          EncodeFBLogRecord(saved[Design::Worked], kHeader).left(459)));
        QCOMPARE(m.services.messages.shown.size(), std::size_t(1));
        QCOMPARE(m.services.messages.shown[0].text, codec::kCorruptEntryFileMessage);
        QCOMPARE(m.services.messages.shown[0].title, QStringLiteral("error"));
        QVERIFY(seen(m) == before);
        // The same file unspoiled opens.
        m.services.messages.clear();
        m.fileOpen(m.file(QStringLiteral("taken.log"),
                          EncodeFBLogRecord(saved[Design::CustomFoil], kHeader)));
        QCOMPARE(m.services.messages.texts(), QStringList());
        QCOMPARE(m.window->resultSheet()->windowTitle(),
                 QStringLiteral("Flyback transformer winding design:  Custom core"));
    }

    void openShowsTheValuesAsTypedAndSavesTheirBytes() {
        FlybackMainWindow m(*catalogue);
        // The worked design with blanks in some of its texts: inside a
        // number, before it, after it, and a box of blanks only (read as 0).
        form::FormState& f = m.window->wizard().form();
        const std::map<std::string, std::string> typed = {{"input_text_1", "3 00"},
                                                          {"input_text_2", "12 "},
                                                          {"Interleaving_text", "  "},
                                                          {"Screen_text", " 0.1"},
                                                          {"Airgap_text", "0 .5"}};
        for (int step = 1; step <= 7; ++step) {
            TypeStep(f, Design::Worked, step);
            for (const auto& [box, text] : typed)
                if (f.isVisible(box) && f.isEnabled(box))
                    f.type(box, text);
            m.window->wizard().Continue();
        }
        QCOMPARE(m.services.messages.texts(), QStringList());
        const QString first = m.folder.filePath(QStringLiteral("first.log"));
        const QByteArray bytes = m.fileSave(first);
        QCOMPARE(bytes.size(), kFBLogRecordLength);

        m.window->wizard().Reenter();
        f.type("input_text_0", "150");
        m.fileOpen(first);
        QCOMPARE(m.services.messages.texts(), QStringList());
        QCOMPARE(m.window->wizard().DesignStep(), 7);
        const std::map<std::string, std::string> shown = {{"input_text_0", "100"},
                                                          {"input_text_1", "3 00"},
                                                          {"input_text_2", "12"},
                                                          {"Interleaving_text", " "},
                                                          {"Screen_text", " 0.1"},
                                                          {"Flux_text", "198.18"},
                                                          {"PrimaryWireDiameter_combo", "0.315"},
                                                          {"Airgap_text", "0 .5"}};
        for (const QLineEdit* box : m.window->findChildren<QLineEdit*>()) {
            const std::string name = controlOf(*box);
            if (!f.has(name))
                continue;
            // Each box shows what the wizard holds, and no padding.
            QCOMPARE(box->text().toStdString(), f.text(name));
            const QString t = box->text();
            QVERIFY2(t.trimmed().isEmpty() ? t.size() <= 1 : !t.endsWith(QLatin1Char(' ')),
                     qPrintable(QString::fromStdString(name) + " shows '" + t + "'"));
            if (const auto it = shown.find(name); it != shown.end())
                QCOMPARE(box->text().toStdString(), it->second);
        }

        // Saved right after Open: the opened file's bytes, and it opens again.
        const QString again = m.folder.filePath(QStringLiteral("again.log"));
        QCOMPARE(m.fileSave(again), bytes);
        m.window->wizard().Reenter();
        m.fileOpen(again);
        QCOMPARE(m.services.messages.texts(), QStringList());
        QCOMPARE(m.window->wizard().DesignStep(), 7);
        QCOMPARE(m.fileSave(m.folder.filePath(QStringLiteral("third.log"))), bytes);
    }
};

QTEST_MAIN(FlybackWindowFilesTest)
#include "flyback_window_files_test.moc"
