#include "tools/inductance_factor/list_helpers.h"

#include "common/numbers/format_significant.h"
#include "common/platform/services.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <cmath>

#include "tools/inductance_factor/value_box.h"

namespace kelmora::inductance_factor {

void addSorted(QListWidget* list, const QString& text) {
    int row = list->count();
    while (row > 0 && QString::compare(list->item(row - 1)->text(), text, Qt::CaseInsensitive) > 0)
        --row;
    list->insertItem(row, text);
}

void fillList(QListWidget* list, catalogue::RecordSet& rows, int field, bool sorted,
              const QString& emptyText) {
    const QSignalBlocker block(list);
    list->clear();
    if (rows.recordCount() == 0) {
        list->addItem(emptyText);
        platform::endProgram(emptyText);
    }
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const QString text = QString::fromStdString(rows.field(field).toTrimmedText());
        if (sorted)
            addSorted(list, text);
        else
            list->addItem(text);
    }
}

void findOrEnd(catalogue::RecordSet& rows, std::string_view field, const std::string& value,
               const QString& message, const QString& title) {
    if (rows.findFirst(field, value))
        return;
    platform::showCritical(message, title);
    platform::endProgram(message);
}

void selectRowQuietly(QListWidget* list, int row) {
    const QSignalBlocker block(list);
    list->setCurrentRow(row);
    if (row < 0)
        list->clearSelection();
}

void selectIndexQuietly(QComboBox* combo, int index) {
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(index);
}

std::string selectMatingFace(QComboBox* combo, int index, ALCoreData& d) {
    selectIndexQuietly(combo, index);
    std::string text = combo->itemText(index).toStdString();
    d.parGap = ParasiticGapPerFace(text);
    return text;
}

KeyFocusFilter::KeyFocusFilter(QObject* target, std::function<void()> onEnter,
                               std::function<void()> onLeave)
    : QObject(target), onEnter_(std::move(onEnter)), onLeave_(std::move(onLeave)) {
    target->installEventFilter(this);
}

bool KeyFocusFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && onEnter_) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            onEnter_();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && onLeave_) {
        if (!focusLossIgnored(static_cast<QFocusEvent*>(event)->reason()))
            onLeave_();
    }
    return QObject::eventFilter(watched, event);
}

FocusInFilter::FocusInFilter(QObject* target, std::function<void()> onFocus)
    : QObject(target), onFocus_(std::move(onFocus)) {
    target->installEventFilter(this);
}

bool FocusInFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        onFocus_();
    return QObject::eventFilter(watched, event);
}

void widenToEntries(QListWidget* list) {
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(i)->text()));
    const QStyle* style = list->style();
    const int itemMargin =
        2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    list->setMinimumWidth(widest + itemMargin + 2 * list->frameWidth() +
                          style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) + 2);
}

QString turnsText(double N) {
    double whole = std::nearbyint(N);
    if (whole == 0)
        whole = 0; // no "-0"
    return QString::number(whole, 'f', 0);
}

QString significant3(double x) {
    return QString::fromStdString(FormatSignificant(x, 3));
}

QString bpeakDisplay(const ALCoreData& d) {
    return d.Bpeak > kSaturationBpeakMt ? QStringLiteral("Satur.") : significant3(d.Bpeak);
}

QString bbiasDisplay(const ALCoreData& d) {
    return d.Bbias > kSaturationBbiasT ? QStringLiteral("Satur.") : significant3(1000 * d.Bbias);
}

} // namespace kelmora::inductance_factor
