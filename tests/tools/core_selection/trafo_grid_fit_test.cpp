// Guards the core selection grid against clipped texts: after every Go and
// after Open every column, the row numbers too, is as wide as its widest
// cell and its heading as the grid draws them, so that no size name
// ("EFD20/10/7", "E64/10/50/PLT") and no row number from 100 up is elided,
// in the program's font and in a larger one; the columns follow each new
// list; the window asks for the room of the grid's columns.
#include "grid_fit.h"
#include "open_entry_file.h"
#include "recording_services.h"
#include "tools/core_selection/trafo_window.h"

#include "catalogue/catalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

using namespace kelmora;
using namespace kelmora::coresel;

namespace {

struct Search {
    int type; ///< 0 flyback, 1 forward, 2 push-pull
    QString minPower;
    QStringList families; ///< object names of the family boxes; empty: every family
};

const QStringList kEfdRm = {QStringLiteral("EFD_check"), QStringLiteral("RMILP_check")};

void go(TrafoWindow& w, const Search& s) {
    w.findChild<QComboBox*>(QStringLiteral("type_combo"))->setCurrentIndex(s.type);
    w.findChild<QLineEdit*>(QStringLiteral("Power_text"))->setText(s.minPower);
    w.findChild<QLineEdit*>(QStringLiteral("frequency_text"))->setText(QStringLiteral("100"));
    for (QCheckBox* box :
         w.findChild<QGroupBox*>(QStringLiteral("CoreFamilyBox"))->findChildren<QCheckBox*>())
        box->setChecked(s.families.isEmpty() || s.families.contains(box->objectName()));
    w.findChild<QPushButton*>(QStringLiteral("Go_Command"))->click();
    QApplication::processEvents(); // the window lays out the grid's new width
}

QTableWidget* table(TrafoWindow& w) {
    return w.findChild<QTableWidget*>(QStringLiteral("Resultaat_grid"));
}

QList<int> columnWidths(TrafoWindow& w) {
    QList<int> widths;
    for (int c = 0; c < table(w)->columnCount(); ++c)
        widths << table(w)->columnWidth(c);
    return widths;
}

bool listsSize(const TrafoWindow& w, const QString& size) {
    for (int r = 1; r < w.grid().rowCount(); ++r)
        if (QString::fromUtf8(w.grid().cell(r, ColCore)) == size)
            return true;
    return false;
}

} // namespace

class TrafoGridFitTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<kelmora::test::ScopedRecordingServices> services;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<TrafoWindow> window;

    std::unique_ptr<TrafoWindow> shownWindow() {
        auto w = std::make_unique<TrafoWindow>();
        w->load();
        w->show();
        return w;
    }

    /// Every text drawn whole; in a window given the room it asks for (as the
    /// program's tool area gives it), the grid as wide as its columns and
    /// inside the window.
    void checkWhole(TrafoWindow& w) {
        QTableWidget* grid = table(w);
        QCOMPARE(kelmora::test::elidedGridTexts(grid), QStringList());
        w.resize(w.size().expandedTo(w.sizeHint()));
        QApplication::processEvents();
        int columns = 0;
        for (int c = 0; c < grid->columnCount(); ++c)
            columns += grid->columnWidth(c);
        QCOMPARE(columns, grid->viewport()->width());
        QVERIFY(w.rect().contains(QRect(grid->mapTo(&w, QPoint(0, 0)), grid->size())));
    }

private slots:
    void init() {
        services = std::make_unique<kelmora::test::ScopedRecordingServices>();
        dir = std::make_unique<QTemporaryDir>();
        // The program's catalogue: its longest size names and lists of hundreds of cores.
        const QString catalogue = dir->filePath(QStringLiteral("Zuzaruza.db"));
        QVERIFY(QFile::copy(QStringLiteral(KELMORA_PROGRAM_DIR "/Zuzaruza.db"), catalogue));
        QFile::setPermissions(catalogue, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        catalogue::installShared(catalogue::Catalogue::open(catalogue));
        window = shownWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup() {
        window.reset();
        catalogue::installShared(nullptr);
        dir.reset();
        services.reset();
    }

    void everyTextWholeAfterGo_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("minPower");
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<int>("pointSize");  ///< of the window's font; 0 the program's
        QTest::addColumn<QString>("listed"); ///< a long size name the list holds
        QTest::addColumn<int>("minRows");
        QTest::newRow("forward EFD and RM/ILP") << 1 << "40" << kEfdRm << 0 << "EFD20/10/7" << 20;
        QTest::newRow("flyback every family")
            << 0 << "1" << QStringList() << 0 << "E64/10/50/PLT" << 100;
        QTest::newRow("push-pull every family")
            << 2 << "1" << QStringList() << 0 << "E43/10/28/PLT" << 100;
        QTest::newRow("forward EFD and RM/ILP, larger font")
            << 1 << "40" << kEfdRm << 13 << "EFD20/10/7" << 20;
        QTest::newRow("flyback every family, larger font")
            << 0 << "1" << QStringList() << 13 << "E64/10/50/PLT" << 100;
    }

    void everyTextWholeAfterGo() {
        QFETCH(int, type);
        QFETCH(QString, minPower);
        QFETCH(QStringList, families);
        QFETCH(int, pointSize);
        QFETCH(QString, listed);
        QFETCH(int, minRows);
        if (pointSize > 0) {
            QFont font = window->font();
            font.setPointSize(pointSize);
            window->setFont(font);
        }
        go(*window, {type, minPower, families});
        QVERIFY(services->messages.shown.empty());
        QVERIFY(window->grid().resultCount() > minRows); // from 100 up: row numbers of three digits
        QVERIFY(listsSize(*window, listed));
        checkWhole(*window);
    }

    void columnsFollowEachList() {
        // A short list after a long one: the columns narrow again, to what
        // the short list alone gives.
        go(*window, {0, "1", {}});
        const QList<int> longList = columnWidths(*window);
        const Search shortList = {0, "40", {QStringLiteral("EFD_check")}};
        go(*window, shortList);
        QVERIFY(window->grid().resultCount() < 100);
        auto fresh = shownWindow();
        go(*fresh, shortList);
        QCOMPARE(columnWidths(*window), columnWidths(*fresh));
        QVERIFY(columnWidths(*window)[ColCore] < longList[ColCore]);
        checkWhole(*window);
    }

    void everyTextWholeAfterOpen() {
        go(*window, {0, "1", {}});
        const QString path = dir->filePath(QStringLiteral("every-family.log"));
        window->save(path);
        auto other = shownWindow();
        QVERIFY(kelmora::test::openEntryFile(*other, path));
        QApplication::processEvents();
        QCOMPARE(other->grid().resultCount(), window->grid().resultCount());
        checkWhole(*other);
        QCOMPARE(columnWidths(*other), columnWidths(*window));
    }
};

QTEST_MAIN(TrafoGridFitTest)
#include "trafo_grid_fit_test.moc"
