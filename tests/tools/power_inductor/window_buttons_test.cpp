// Guards each command of the power inductor window as the user gives it: the
// buttons pressed with the mouse and with Space, the data sheet also with its
// accelerator Alt+D, the "fix" boxes and options, and a limit question
// answered with the buttons (and Enter) of the message box the program shows.
// Each asserts the first rule's message or what the command shows: no graph to
// store or export without a curve, the stored values, the export's dialog, its
// completion and its question before it replaces a file the user did not name.
#include "press_button.h"
#include "shell/platform/qt_message_service.h"
#include "tools/power_inductor/graph_export.h"
#include "tools/power_inductor/limit_messages.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>

using namespace kelmora;
using namespace kelmora::power_inductor;

namespace {

using kelmora::test::Press;

/// Answers the program's message boxes as they open, each with the next of
/// its clicks (a mouse click on the box's button, or Enter, which presses the
/// default one), and records their texts. A box that comes up with no click
/// left, or no box at all within ten seconds, ends the wait with a failure.
class BoxAnswerer {
public:
    struct Click {
        QMessageBox::StandardButton button; ///< NoButton: Enter
    };
    explicit BoxAnswerer(std::deque<Click> clicks) : clicks_(std::move(clicks)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { answer(); });
        timer_.start();
    }
    QStringList texts;
    bool done() const { return clicks_.empty(); }

private:
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == answered_)
            return;
        answered_ = box;
        texts << box->text();
        if (clicks_.empty()) {
            box->done(QMessageBox::Cancel);
            return;
        }
        const Click c = clicks_.front();
        clicks_.pop_front();
        if (c.button == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::mouseClick(box->button(c.button), Qt::LeftButton);
    }

    std::deque<Click> clicks_;
    QPointer<QMessageBox> answered_;
    QTimer timer_;
};

} // namespace

class WindowButtonsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<power_inductor::test::WindowFixture> f;

    void press(const char* name, Press how) const {
        kelmora::test::pressButton(f->child<QAbstractButton>(name), how);
    }
    QStringList messages() const { return f->services.messages.texts(); }
    QString text(const char* name) const { return f->child<QLineEdit>(name)->text(); }

private slots:
    void init() {
        f = std::make_unique<power_inductor::test::WindowFixture>();
        f->services.messages.clear();
    }
    void cleanup() { f.reset(); }

    // Without a curve (E1 lists no grade at 140 °C) store graph and export
    // graph say why they do nothing, whichever way they are pressed; clear and
    // the data sheet act as with a curve.
    void buttonsWithoutACurve_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("mouse") << int(Press::Mouse);
        QTest::newRow("Space") << int(Press::Space);
    }
    void buttonsWithoutACurve() {
        QFETCH(int, how);
        const auto p = static_cast<Press>(how);
        f->click("Opt140");
        QCOMPARE(messages(), QStringList{notAvailableMessage()});
        f->services.messages.clear();
        press("cmdstore", p);
        QCOMPARE(messages(), QStringList{nothingToStoreMessage()});
        QCOMPARE(f->services.messages.shown[0].icon, platform::Icon::Exclamation);
        f->services.messages.clear();
        press("cmdexport", p);
        QCOMPARE(messages(), QStringList{nothingToExportMessage()});
        QVERIFY2(f->services.fileDialogs.requests.empty(), "no dialog");
        f->services.messages.clear();
        press("cmdclear", p);
        QCOMPARE(messages(), QStringList());
        QVERIFY(f->child<QLabel>("value_0")->text().isEmpty());
        press("cmdShowpdf", p);
        QCOMPARE(f->host.datasheets, QStringList{"E1.pdf"});
    }

    // With a curve: store graph fills the frame, clear stored graph empties it,
    // export graph asks for a name (a cancel writes nothing), writes the
    // workbook and says so, and asks before it replaces a file of another name
    // than the one typed; the data sheet opens also with Alt+D.
    void buttonsWithACurve_data() { buttonsWithoutACurve_data(); }
    void buttonsWithACurve() {
        QFETCH(int, how);
        const auto p = static_cast<Press>(how);
        press("cmdstore", p);
        QCOMPARE(messages(), QStringList());
        QCOMPARE(f->child<QLabel>("value_1")->text(), QStringLiteral("E1"));
        QCOMPARE(f->child<QLabel>("Label1_1")->text(), QStringLiteral("size: "));
        press("cmdclear", p);
        QVERIFY(f->child<QLabel>("value_1")->text().isEmpty());

        f->services.fileDialogs.answers = {QString()};
        press("cmdexport", p);
        QCOMPARE(f->services.fileDialogs.requests.size(), std::size_t(1));
        QCOMPARE(f->services.fileDialogs.requests[0].title, QStringLiteral("Export results"));
        QCOMPARE(messages(), QStringList());
        const QString report = f->dir.filePath(QStringLiteral("report.xlsx"));
        f->services.fileDialogs.answers = {report};
        press("cmdexport", p);
        QCOMPARE(messages(), QStringList{exportCompleteMessage()});
        QFile written(report);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray workbook = written.readAll();
        written.close();
        // "report.xls" is written as report.xlsx, which is there: No keeps it.
        press("cmdstore", p);
        for (const platform::Answer answer : {platform::Answer::No, platform::Answer::Yes}) {
            f->services.messages.clear();
            f->services.messages.script = {answer};
            f->services.fileDialogs.answers = {f->dir.filePath(QStringLiteral("report.xls"))};
            press("cmdexport", p);
            QStringList expected{replaceQuestion(QStringLiteral("report.xlsx"))};
            if (answer == platform::Answer::Yes)
                expected << exportCompleteMessage();
            QCOMPARE(messages(), expected);
            QVERIFY(written.open(QIODevice::ReadOnly));
            QCOMPARE(written.readAll() == workbook, answer == platform::Answer::No);
            written.close();
        }
        QVERIFY(!QFile::exists(f->dir.filePath(QStringLiteral("report.xls"))));

        f->clickRow("lstSizes", 4);
        press("cmdShowpdf", p);
        press("cmdShowpdf", Press::Accelerator); // the button's click follows a moment later
        QTRY_COMPARE(f->host.datasheets, (QStringList{"E5.pdf", "E5.pdf"}));
    }

    // The "fix" boxes and the options, pressed with the mouse and with Space:
    // what each leaves open to typing.
    void fixBoxesAndOptions_data() { buttonsWithoutACurve_data(); }
    void fixBoxesAndOptions() {
        QFETCH(int, how);
        const auto p = static_cast<Press>(how);
        auto* mue = f->child<QLineEdit>("cboMue");
        auto* al = f->child<QLineEdit>("cboAl");
        press("modfixind2", p);
        QVERIFY(!f->child<QCheckBox>("modfixper2")->isChecked());
        QVERIFY(mue->isEnabled() && !al->isEnabled());
        press("modfixper2", p);
        QVERIFY(!f->child<QCheckBox>("modfixind2")->isChecked());
        QVERIFY(!mue->isEnabled() && al->isEnabled());
        press("modenbgap2", p);
        QVERIFY(f->child<QLineEdit>("cboLg")->isEnabled());
        press("optUserdef", p);
        QVERIFY(f->child<QLineEdit>("cboLeff")->isEnabled());
        QVERIFY(!f->child<QPushButton>("cmdShowpdf")->isVisible());
        press("optBrevandel", p);
        QVERIFY(!f->child<QLineEdit>("cboLeff")->isEnabled());
        press("opt100", p);
        QCOMPARE(state().bhKey(), QStringLiteral("100_MK21"));
        QCOMPARE(messages(), QStringList());
    }

    // A limit question answered in the message box the program shows: Cancel
    // puts the box's value back, OK takes the limit, and Enter presses OK.
    void limitQuestionAnsweredInItsBox() {
        platform::QtMessageService qt;
        platform::MessageService* recording = platform::services().messages;
        platform::services().messages = &qt;
        const auto typeMue = [this](const char* typed) {
            // The window active again once the box has closed, as on a desktop.
            f->window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
            QLineEdit* e = f->child<QLineEdit>("cboMue");
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, QString::fromLatin1(typed));
            QTest::keyClick(e, Qt::Key_Return);
        };
        {
            BoxAnswerer answers(
                {{QMessageBox::Cancel}, {QMessageBox::Ok}, {QMessageBox::NoButton}});
            typeMue("4.9");
            QCOMPARE(text("cboMue"), QStringLiteral("979"));
            typeMue("4.9");
            QCOMPARE(text("cboMue"), QStringLiteral("5"));
            typeMue("2500");
            QCOMPARE(text("cboMue"), QStringLiteral("1958"));
            QVERIFY(answers.done());
            QCOMPARE(answers.texts, (QStringList{platform::displayedText(limitMessage(12)),
                                                 platform::displayedText(limitMessage(12)),
                                                 platform::displayedText(limitMessage(13))}));
        }
        platform::services().messages = recording;
        QCOMPARE(text("cboAl"), boxText(Box::Al, state().design().indFactor));
    }

private:
    const PowerInductorState& state() const { return f->window->state(); }
};

QTEST_MAIN(WindowButtonsTest)
#include "window_buttons_test.moc"
