// Guards the Qt view of the widget-free window state: what the user types,
// clicks and chooses reaches the model with its handlers, what the model sets
// reaches the widgets without echoing back, Enter goes to the model (on a
// button as a click of the Qt button, which a test can see), and the focus
// follows the model.
#include "common/form/form_state.h"
#include "shell/form_binding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace kelmora;

class FormBindingTest : public QObject {
    Q_OBJECT

private:
    template <typename T> T* make(QWidget* parent, const char* name) {
        auto* w = new T(parent);
        w->setObjectName(QString::fromLatin1(name));
        return w;
    }

private slots:
    void mirrorsBothWays() {
        form::FormState f;
        f.add("frame", form::Kind::Frame);
        f.add("box", form::Kind::TextBox, "frame");
        f.add("label", form::Kind::Label);
        f.add("a", form::Kind::Option).checked = true;
        f.add("b", form::Kind::Option);
        f.add("combo", form::Kind::ComboBox).editable = true;
        f.add("list", form::Kind::ListBox);
        f.add("go", form::Kind::Button);
        f.add("modelOnly", form::Kind::Label);
        QStringList events;
        f.onChange("box", [&] { events << QString::fromStdString("box " + f.text("box")); });
        f.onClick("b", [&] { events << "b"; });
        f.onClick("combo", [&] { events << "combo"; });
        f.onClick("list", [&] { events << "list"; });
        f.onEnter("box", [&] {
            events << "enter";
            f.setFocus("combo");
        });
        f.onClick("go", [&] {
            events << "go";
            f.setText("box", "from model");
            f.setText("label", "two\rlines");
        });
        f.addItem("combo", "1");
        f.addItem("combo", "2");
        f.addItem("list", "x");
        f.addItem("list", "y");

        QWidget root;
        auto* frame = make<QGroupBox>(&root, "frame");
        auto* box = make<QLineEdit>(frame, "box");
        auto* label = make<QLabel>(&root, "label");
        make<QRadioButton>(&root, "a");
        auto* b = make<QRadioButton>(&root, "b");
        auto* combo = make<QComboBox>(&root, "combo");
        combo->setEditable(true);
        auto* list = make<QListWidget>(&root, "list");
        auto* go = make<QPushButton>(&root, "go");
        shell::FormBinding binding(f, &root);
        root.show();
        QVERIFY(QTest::qWaitForWindowExposed(&root));
        QCOMPARE(combo->count(), 2);
        QVERIFY(binding.widget("modelOnly") == nullptr);

        QTest::keyClicks(box, "12");
        QCOMPARE(f.text("box"), std::string("12"));
        b->click();
        QVERIFY(f.checked("b") && !f.checked("a"));
        combo->setFocus();
        QTest::keyClicks(combo->lineEdit(), "7");
        QCOMPARE(f.text("combo"), std::string("7"));
        emit combo->activated(1);
        QCOMPARE(f.index("combo"), 1);
        list->setCurrentRow(1);
        QCOMPARE(f.index("list"), 1);
        go->click();
        QCOMPARE(box->text(), QStringLiteral("from model"));
        QCOMPARE(label->text(), QStringLiteral("two\nlines"));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(f.focus(), std::string("combo"));
        QVERIFY(combo->hasFocus());
        // Enter on the button clicks it, as a Qt button too: its handler
        // runs once, and the button's own clicked signal comes.
        QSignalSpy clicked(go, &QAbstractButton::clicked);
        go->setFocus();
        QTest::keyClick(go, Qt::Key_Return);
        QCOMPARE(clicked.count(), 1);
        f.setEnabled("frame", false);
        QVERIFY(!box->isEnabled());

        // Model-set texts did not come back as typing: one change per keystroke
        // and one for the button's text.
        QCOMPARE(events, (QStringList{"box 1", "box 12", "b", "combo", "list", "go",
                                      "box from model", "enter", "go"}));
    }

    // The lists' entries follow the model through inserts and removals
    // anywhere in the list (only those entries change), and a list whose
    // entries were changed behind the binding's back is rebuilt whole.
    void listEntriesFollowTheModel() {
        form::FormState f;
        f.add("combo", form::Kind::ComboBox).sorted = true;
        f.add("list", form::Kind::ListBox);
        QWidget root;
        auto* combo = make<QComboBox>(&root, "combo");
        auto* list = make<QListWidget>(&root, "list");
        shell::FormBinding binding(f, &root);
        const auto entries = [](const auto* w) {
            QStringList all;
            for (int i = 0; i < w->count(); ++i) {
                if constexpr (std::is_same_v<decltype(w), const QComboBox*>)
                    all << w->itemText(i);
                else
                    all << w->item(i)->text();
            }
            return all;
        };
        f.addItems("combo", {"0.5", "0.1", "1"});
        f.setIndex("combo", 1);
        f.addItem("combo", "0.2"); // before the selection
        QCOMPARE(entries(combo), (QStringList{"0.1", "0.2", "0.5", "1"}));
        QCOMPARE(combo->currentIndex(), 2);
        f.addItems("list", {"a", "b", "c", "d"});
        f.setIndex("list", 3);
        const auto snapshot = f.values();
        f.clearItems("list");
        f.addItems("list", {"a", "x", "d"});
        QCOMPARE(entries(list), (QStringList{"a", "x", "d"}));
        QCOMPARE(list->currentRow(), -1);
        f.restore(snapshot); // the middle replaced in one change
        QCOMPARE(entries(list), (QStringList{"a", "b", "c", "d"}));
        QCOMPARE(list->currentRow(), 3);
        combo->addItem("stray");
        f.addItem("combo", "2");
        QCOMPARE(entries(combo), (QStringList{"0.1", "0.2", "0.5", "1", "2"}));
        f.clearItems("combo");
        QCOMPARE(combo->count(), 0);
    }

    // An editable list completed a typed prefix of an entry ("0.3" became
    // 0.315) while the model kept what was typed: the box showed one value
    // and the design used another. However the box is left, both hold the
    // typed text; a list choice still fills the box with the entry.
    void aTypedPrefixOfAnEntryStaysAsTyped_data() {
        QTest::addColumn<QString>("leave"); // how the box is left
        QTest::newRow("Tab") << "tab";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("click elsewhere") << "click";
        QTest::newRow("focus taken") << "focus";
    }
    void aTypedPrefixOfAnEntryStaysAsTyped() {
        QFETCH(QString, leave);
        form::FormState f;
        f.add("combo", form::Kind::ComboBox).editable = true;
        f.add("box", form::Kind::TextBox);
        for (const char* entry : {"0.05", "0.315", "0.63", "2.0"})
            f.addItem("combo", entry);
        std::vector<std::string> changes;
        f.onChange("combo", [&] { changes.push_back(f.text("combo")); });
        f.onEnter("combo", [&] { f.setFocus("box"); });

        QWidget root;
        auto* combo = make<QComboBox>(&root, "combo");
        combo->setEditable(true);
        auto* box = make<QLineEdit>(&root, "box");
        box->move(0, 40);
        shell::FormBinding binding(f, &root);
        root.show();
        QVERIFY(QTest::qWaitForWindowExposed(&root));
        combo->setFocus();
        QApplication::setActiveWindow(&root);
        for (const char* typed : {"0.3", "0", "0.6", "2"}) {
            combo->lineEdit()->clear();
            QTest::keyClicks(combo->lineEdit(), typed);
            if (leave == "tab")
                QTest::keyClick(combo->lineEdit(), Qt::Key_Tab);
            else if (leave == "enter")
                QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
            else if (leave == "click")
                QTest::mouseClick(box, Qt::LeftButton);
            else
                box->setFocus();
            QCOMPARE(combo->currentText(), QString::fromLatin1(typed));
            QCOMPARE(f.text("combo"), std::string(typed));
            QCOMPARE(changes.back(), std::string(typed));
            combo->setFocus();
        }
        // A list choice puts the entry into the box and the model.
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        QCOMPARE(combo->currentText(), QStringLiteral("0.315"));
        QCOMPARE(f.text("combo"), std::string("0.315"));
        QCOMPARE(f.index("combo"), 1);
    }
};

QTEST_MAIN(FormBindingTest)
#include "form_binding_test.moc"
