// Guards the field width of the value boxes (keepFieldWidth): an insertion
// that would make a box's text longer than its field, pasted by Ctrl+V,
// Shift+Insert or the context menu's Paste, dropped or typed, is refused
// whole, so that the box never holds a cut number ("300.12345678" pasted into
// ten characters is not "300.123456"); one that fits is taken whole. A text
// the program sets is cut to the field as before, Enter still signals, and
// undo passes over a refused paste. In a line edit and in an editable list.
#include "paste_text.h"
#include "shell/widgets/value_width.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using namespace kelmora;

namespace {

constexpr int kField = 10;

} // namespace

class ValueWidthTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    QLineEdit* edit = nullptr;

    void makeBox(const QString& kind) {
        window = std::make_unique<QWidget>();
        QWidget* control = nullptr;
        if (kind == QLatin1String("list")) {
            auto* list = new QComboBox(window.get());
            list->setEditable(true);
            control = list;
            edit = list->lineEdit();
        } else {
            control = edit = new QLineEdit(window.get());
        }
        control->setMinimumWidth(200);
        widgets::keepFieldWidth(control, kField);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        edit->setFocus();
    }

    static void eachKind(const std::function<void(const QString& kind)>& rows) {
        for (const QString& kind : {QStringLiteral("box"), QStringLiteral("list")})
            rows(kind);
    }

    /// Inserts `text` into the focused box as `how` says ("program": sets it
    /// as the box's text).
    void insert(const QString& how, const QString& text) {
        if (how == QLatin1String("Ctrl+V")) {
            QVERIFY(test::pasteText(edit, text));
        } else if (how == QLatin1String("Shift+Insert")) {
            QVERIFY(test::pasteText(edit, text, QKeySequence(Qt::SHIFT | Qt::Key_Insert)));
        } else if (how == QLatin1String("menu")) {
            // A right click opens the box's own menu, where Paste is clicked.
            QVERIFY(test::putOnClipboard(text));
            const QPoint at(4, edit->height() / 2);
            QContextMenuEvent click(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
            QApplication::sendEvent(edit, &click);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction* paste = nullptr;
            for (QAction* a : menu->actions())
                if (a->text().startsWith(QLatin1String("&Paste")))
                    paste = a;
            QVERIFY(paste && paste->isEnabled());
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
            QVERIFY(!QApplication::activePopupWidget());
        } else if (how == QLatin1String("drop")) {
            // Dragged from another program over the box and dropped at the end
            // of its text.
            QMimeData dragged;
            dragged.setText(text);
            const QPoint at(edit->width() - 4, edit->height() / 2);
            QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
            QDragMoveEvent move(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &move);
            QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &drop);
            QVERIFY(drop.isAccepted());
        } else if (how == QLatin1String("keys")) {
            QTest::keyClicks(edit, text);
        } else {
            edit->setText(text);
        }
    }

private slots:
    // `after` is the text the box shows; where it is `before`, the insertion
    // was refused and the box keeps its cursor and selection too.
    void insertionsBeyondTheFieldAreRefusedWhole_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("start");    ///< the cursor, or where the selection starts
        QTest::addColumn<int>("selected"); ///< characters selected from `start`
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("after");
        eachKind([](const QString& kind) {
            const auto row = [&](const char* name, const char* before, int start, int selected,
                                 const char* how, const char* inserted, const char* after) {
                QTest::newRow(qPrintable(kind + QLatin1String(": ") + QLatin1String(name)))
                    << kind << QString::fromLatin1(before) << start << selected
                    << QString::fromLatin1(how) << QString::fromLatin1(inserted)
                    << QString::fromLatin1(after);
            };
            row("too long for the empty box", "", 0, 0, "Ctrl+V", "300.12345678", "");
            row("no room left after the text", "123456", 6, 0, "Ctrl+V", "300.1", "123456");
            row("no room left inside the text", "123456", 3, 0, "Ctrl+V", "300.1", "123456");
            row("too long for the selection it replaces", "48", 0, 2, "Ctrl+V", "3.1234567E+2",
                "48");
            row("part of the text selected", "-8.888E+88", 3, 2, "Ctrl+V", "123", "-8.888E+88");
            row("Shift+Insert too long", "", 0, 0, "Shift+Insert", "-8.888E+888", "");
            row("menu Paste with no room left", "12345678", 8, 0, "menu", "9.0", "12345678");
            row("dropped, too long", "", 0, 0, "drop", "3.1234567E+2", "");
            row("a key beyond the field", "-8.888E+88", 10, 0, "keys", "8", "-8.888E+88");
            row("fits the empty box exactly", "", 0, 0, "Ctrl+V", "-8.888E+88", "-8.888E+88");
            row("fills the room left", "123456", 6, 0, "Ctrl+V", "7890", "1234567890");
            row("fits where the selection was", "48", 0, 2, "Ctrl+V", "3.123457E2", "3.123457E2");
            row("Shift+Insert that fits", "1", 1, 0, "Shift+Insert", "23.456789", "123.456789");
            row("menu Paste that fits", "", 0, 0, "menu", "0.00000001", "0.00000001");
            row("dropped, fits", "", 0, 0, "drop", "-8.888E+88", "-8.888E+88");
            row("a key up to the field", "-8.888E+8", 9, 0, "keys", "8", "-8.888E+88");
            // The program's own texts, as the field held them before.
            row("set longer by the program", "", 0, 0, "program", "300.12345678", "300.123456");
            row("set as wide as the field", "", 0, 0, "program", "-8.888E+88", "-8.888E+88");
        });
    }

    void insertionsBeyondTheFieldAreRefusedWhole() {
        QFETCH(QString, kind);
        QFETCH(QString, before);
        QFETCH(int, start);
        QFETCH(int, selected);
        QFETCH(QString, how);
        QFETCH(QString, inserted);
        QFETCH(QString, after);
        makeBox(kind);
        edit->setText(before);
        edit->setCursorPosition(start);
        if (selected > 0)
            edit->setSelection(start, selected);
        const int cursor = edit->cursorPosition();
        const QString selection = edit->selectedText();
        QSignalSpy changes(edit, &QLineEdit::textChanged);
        insert(how, inserted);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(edit->text(), after);
        if (after == before) {
            QCOMPARE(changes.count(), 0);
            QCOMPARE(edit->cursorPosition(), cursor);
            QCOMPARE(edit->selectedText(), selection);
        } else {
            QCOMPARE(changes.last().at(0).toString(), after);
            // The cursor stands after what was put in.
            QCOMPARE(edit->cursorPosition(), start + after.size() - (before.size() - selected));
        }
        // Whatever it holds, the box signals Enter as any box does (a list
        // hands the key its line edit passed on back to it, a second signal).
        QVERIFY(edit->hasAcceptableInput());
        QSignalSpy entered(edit, &QLineEdit::returnPressed);
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(!entered.isEmpty());
    }

    void undoPassesOverARefusedPaste_data() {
        QTest::addColumn<QString>("kind");
        eachKind([](const QString& kind) { QTest::newRow(qPrintable(kind)) << kind; });
    }

    void undoPassesOverARefusedPaste() {
        QFETCH(QString, kind);
        makeBox(kind);
        QTest::keyClicks(edit, "12345");
        QVERIFY(test::pasteText(edit, QStringLiteral("678901")));
        QCOMPARE(edit->text(), QStringLiteral("12345"));
        QTest::keySequence(edit, QKeySequence::Undo);
        QCOMPARE(edit->text(), QString());
        QTest::keySequence(edit, QKeySequence::Redo);
        QCOMPARE(edit->text(), QStringLiteral("12345"));
    }
};

QTEST_MAIN(ValueWidthTest)
#include "value_width_test.moc"
