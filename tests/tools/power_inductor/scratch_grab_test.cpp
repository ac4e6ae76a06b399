/*
 * Saves the power inductor window at two sizes, and every limit message box, as PNG files, and
 * logs how much width each box's text lines and button labels need against the width they are
 * given; it checks nothing itself.
 */
#include "window_fixture.h"
#include "tools/power_inductor/limit_messages.h"
#include <QtTest>
#include <QMessageBox>
#include <QLabel>
#include <QPushButton>
#include <QDir>
using namespace kelmora;
using namespace kelmora::power_inductor;
class ScratchGrab : public QObject {
    Q_OBJECT
private slots:
    void grab() {
        power_inductor::test::WindowFixture f;
        for (QSize s : {QSize(789, 465), QSize(1300, 900)}) {
            f.window->resize(s);
            // Lets the resize reach the layout before the grab.
            QCoreApplication::processEvents();
            f.window->grab().save(QStringLiteral("/tmp/pi24/w%1.png").arg(s.width()));
        }
        f.window->resize(789, 465);
        for (int id = 1; id <= kLimitMessageCount; ++id) {
            QString text = limitMessage(id);
            // CR LF and lone CR both become LF, so the split below measures each shown line
            // separately.
            text.replace("\r\n", "\n"); text.replace('\r', '\n');
            QMessageBox box(QMessageBox::Warning, "Orvantix Kelmora 2010", text,
                            limitMessageHasCancel(id) ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, f.window.get());
            box.setTextFormat(Qt::PlainText);
            box.show();
            QCoreApplication::processEvents();
            QString fits;
            for (QLabel* l : box.findChildren<QLabel*>())
                if (!l->text().isEmpty()) {
                    // Widest line in pixels, logged as needed/given against the label's contents
                    // width.
                    int w = 0;
                    for (const QString& line : l->text().split('\n')) w = std::max(w, l->fontMetrics().horizontalAdvance(line));
                    fits += QStringLiteral(" label %1/%2").arg(w).arg(l->contentsRect().width());
                }
            for (QPushButton* b : box.findChildren<QPushButton*>())
                fits += QStringLiteral(" button '%1' %2/%3").arg(b->text()).arg(b->fontMetrics().horizontalAdvance(b->text())).arg(b->width());
            // One log line per message: its number, the box size, then each label's and button's
            // widths.
            qInfo("M%d: %dx%d%s", id, box.width(), box.height(), qPrintable(fits));
            box.grab().save(QStringLiteral("/tmp/pi24/m%1.png").arg(id));
        }
    }
};
QTEST_MAIN(ScratchGrab)
#include "scratch_grab_test.moc"
