/*
 * Turns fuzz bytes into user actions on a tool window under an offscreen Qt application.
 * ActionReader hands out bytes from the front, giving zero once the input is spent, and builds
 * short number-like texts from them. driveToolWindow reads an action byte and its arguments and
 * picks a control by index among named children sorted by object name. It acts on that control,
 * then checks that nothing shown is a NaN or an infinity and runs the tool's own check.
 * startApplication has to run before any window is made, as Qt widgets need the application.
 */
#include "support/window_driver.h"

#include "support/fuzz_support.h"

#include "widget_non_finite.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

namespace kelmora::fuzz {

QString ActionReader::text() {
    // What a number box may be given: digits, signs, points, exponents, radix
    // prefixes, blanks and a unit's letters, but no letters of "nan" or "inf",
    // so that a box still holding typed text never looks like a shown NaN.
    static const char kAlphabet[] = "0123456789.-+eEdD &HhOo,%mMkKuUzZ";
    // The length byte modulo 41 gives 0 to 40 characters; a byte of 45 gives a length of 4.
    const std::size_t length = byte() % 41;
    QString t;
    // Stops early when the input runs out, so the text can be shorter than its length byte.
    for (std::size_t i = 0; i < length && !atEnd(); ++i)
        t += QLatin1Char(kAlphabet[byte() % (sizeof kAlphabet - 1)]);
    return t;
}

QByteArray ActionReader::rest() {
    // pos_ is clamped to size_ so a reader that is already spent returns empty bytes; afterwards
    // atEnd holds.
    const QByteArray r(reinterpret_cast<const char*>(data_ + std::min(pos_, size_)),
                       qsizetype(size_ - std::min(pos_, size_)));
    pos_ = size_;
    return r;
}

void startApplication() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // Set before the QApplication is constructed, because the platform plugin is chosen at
    // construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // argc, argv and the application are static and never deleted: Qt keeps referring to argc and
    // argv, and the application must outlive every lasting environment.
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

void showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    // Lets the show and activation events be handled before the first action reads the window's
    // state.
    QApplication::processEvents();
}

void typeInto(QLineEdit* box, const QString& text, bool leave, QWidget* next) {
    // A user could not type into a hidden or disabled box, so none is typed here.
    if (!box->isEnabled() || !box->isVisible())
        return;
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    // Leaving moves the focus away, so the box finishes editing by losing focus instead of by
    // Return; without a `next` widget, Return is pressed.
    if (leave && next)
        next->setFocus();
    else
        QTest::keyClick(box, Qt::Key_Return);
}

void checkNoNonFiniteShown(QWidget& window, const QStringList& textBoxes) {
    for (QLineEdit* b : window.findChildren<QLineEdit*>()) {
        if (textBoxes.contains(b->objectName()))
            continue;
        // Lowercased so that "NaN", "INF" and "inf" all match; text() never produces the letters
        // n, a, i or f, so typed input cannot trip this.
        const QString t = b->text().toLower();
        if (t.contains(QLatin1String("nan")) || t.contains(QLatin1String("inf")))
            fail(qPrintable(b->objectName() + QStringLiteral(" shows ") + b->text()));
    }
}

namespace {

template <class T> T* pick(const QList<T*>& all, std::uint8_t at) {
    // Empty lists give null, which every caller rejects; with 3 controls, a byte of 7 picks index
    // 1.
    return all.isEmpty() ? nullptr : all[at % all.size()];
}

bool usable(const QWidget* w) {
    return w && w->isEnabled() && w->isVisible();
}

} // namespace

void checkNothingNonFiniteShown(QWidget& window, const QStringList& textControls) {
    const QString shown = test::NonFiniteShown(window, textControls);
    if (!shown.isEmpty())
        fail(qPrintable(shown));
}

void driveToolWindow(QWidget& window, ActionReader& in, const ToolDrive& tool, int steps) {
    // Collected once, before any action, so controls that appear later in the session are never
    // addressed.
    const auto boxes = sortedChildren<QLineEdit>(window);
    const auto lists = sortedChildren<QListWidget>(window);
    const auto combos = sortedChildren<QComboBox>(window);
    const auto tabs = sortedChildren<QTabWidget>(window);
    QList<QPushButton*> commands;
    QList<QAbstractButton*> choices;
    // Checkable buttons become choices; non-checkable ones count as commands only when they are
    // push buttons, and any other button is left out.
    for (QAbstractButton* b : sortedChildren<QAbstractButton>(window)) {
        if (b->isCheckable())
            choices << b;
        else if (auto* p = qobject_cast<QPushButton*>(b))
            commands << p;
    }
    QList<QComboBox*> editable;
    for (QComboBox* c : combos)
        if (c->isEditable())
            editable << c;
    // Typing that "leaves" a box moves the focus to the first command; with no commands, Return is
    // pressed instead.
    QWidget* away = commands.isEmpty() ? nullptr : commands.front();
    const QString saved = scratchFolder() + QStringLiteral("/saved.log");

    for (int step = 0; step < steps && !in.atEnd(); ++step) {
        // Eleven actions; a byte of 13 gives action 2, a command click.
        switch (in.byte() % 11) {
        case 0:
        case 1: {
            // Every argument is read before checking whether the control can act, so the bytes a
            // seed consumes do not depend on the window's state.
            const bool leave = in.byte() % 2 == 1;
            QLineEdit* box = pick(boxes, in.byte());
            const QString text = in.text();
            if (box && !box->isReadOnly())
                typeInto(box, text, leave, away);
            break;
        }
        case 2: {
            QPushButton* b = pick(commands, in.byte());
            if (usable(b))
                b->click();
            break;
        }
        case 3: {
            QListWidget* list = pick(lists, in.byte());
            const std::uint8_t row = in.byte();
            if (usable(list) && list->count() > 0)
                list->setCurrentRow(row % list->count());
            break;
        }
        case 4: {
            QListWidget* list = pick(lists, in.byte());
            if (usable(list) && list->currentItem())
                emit list->itemDoubleClicked(list->currentItem());
            break;
        }
        case 5: {
            QComboBox* combo = pick(combos, in.byte());
            const std::uint8_t at = in.byte();
            if (usable(combo) && combo->count() > 0) {
                const int index = at % combo->count();
                combo->setCurrentIndex(index);
                // setCurrentIndex alone does not emit activated, which Qt sends only on user
                // interaction, so it is emitted here.
                emit combo->activated(index);
            }
            break;
        }
        case 6: {
            QAbstractButton* b = pick(choices, in.byte());
            if (usable(b))
                b->click();
            break;
        }
        case 7: {
            QByteArray bytes;
            // Takes up to recordLength bytes, fewer when the input ends, so a short file can be
            // opened.
            for (int i = 0; i < tool.recordLength && !in.atEnd(); ++i)
                bytes += char(in.byte());
            tool.open(scratchFile(QStringLiteral("open.log"), bytes));
            break;
        }
        case 8:
            // Print, then Save, then Open the saved file, so the window reads back what it wrote.
            tool.print();
            tool.save(saved);
            tool.open(saved);
            break;
        case 9: {
            QComboBox* combo = pick(editable, in.byte());
            const QString text = in.text();
            if (usable(combo) && combo->lineEdit()) {
                combo->setFocus();
                combo->lineEdit()->selectAll();
                QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
                QTest::keyClicks(combo->lineEdit(), text);
                QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
            }
            break;
        }
        // Only action 10 reaches here, since the action byte is taken modulo 11.
        default: {
            QTabWidget* t = pick(tabs, in.byte());
            const std::uint8_t at = in.byte();
            if (usable(t) && t->count() > 0)
                t->setCurrentIndex(at % t->count());
            break;
        }
        }
        // Runs after every action, including actions that found no usable control.
        checkNothingNonFiniteShown(window, tool.textControls);
        if (tool.check)
            tool.check();
    }
}

} // namespace kelmora::fuzz
