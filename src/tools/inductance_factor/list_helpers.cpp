/*
 * Fills list widgets in case-insensitive sorted order, looks up catalogue rows and ends the
 * program when one is missing, widens lists to their entries, and turns computed values into the
 * texts their boxes show. addSorted and sortedListTexts share sortedRow, so a list filled item by
 * item and a list built up front come out in the same order.
 */
#include "tools/inductance_factor/list_helpers.h"

#include "common/platform/services.h"
#include "tools/inductance_factor/al_display.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStyle>

namespace kelmora::inductance_factor {

namespace {

// Where a text goes among the texts before it: after every text that does not
// sort after it, without regard to case.
template <class TextAt> int sortedRow(int count, const TextAt& textAt, const QString& text) {
    // Walks back from the end while the earlier text sorts after the new one, so equal texts keep
    // the order they were added in. For example, with "a", "C" and new "b", row goes from 2 to 1
    // and stops at "a".
    int row = count;
    while (row > 0 && QString::compare(textAt(row - 1), text, Qt::CaseInsensitive) > 0)
        --row;
    return row;
}

} // namespace

void addSorted(QListWidget* list, const QString& text) {
    list->insertItem(sortedRow(
                         list->count(), [list](int i) { return list->item(i)->text(); }, text),
                     text);
}

QStringList sortedListTexts(const std::vector<std::string>& texts) {
    QStringList sorted;
    for (const std::string& t : texts) {
        const QString text = QString::fromStdString(t);
        sorted.insert(
            sortedRow(
                static_cast<int>(sorted.size()), [&sorted](int i) { return sorted[i]; }, text),
            text);
    }
    return sorted;
}

void fillList(QListWidget* list, catalogue::RecordSet& rows, int field, bool sorted,
              const QString& emptyText) {
    // Blocking signals keeps the clearing and refilling from firing the current-row handlers.
    const QSignalBlocker block(list);
    list->clear();
    if (rows.recordCount() == 0) {
        list->addItem(emptyText);
        platform::endProgram(emptyText);
    }
    // The loop moves the record set's cursor, so afterwards its current row is past the end.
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

std::string selectMatingFace(QComboBox* combo, int index, ALCoreData& d) {
    selectIndexQuietly(combo, index);
    std::string text = combo->itemText(index).toStdString();
    // The gap per face comes from the entry's text, not from its index.
    d.parGap = ParasiticGapPerFace(text);
    return text;
}

void widenToEntries(QListWidget* list) {
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(i)->text()));
    const QStyle* style = list->style();
    // The focus-frame margin plus one pixel, counted on both sides of an item.
    const int itemMargin =
        2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    // Beyond the widest item, room is added for two frame widths, the vertical scroll bar's extent
    // and two more pixels.
    list->setMinimumWidth(widest + itemMargin + 2 * list->frameWidth() +
                          style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) + 2);
}

QString turnsText(double N) {
    return QString::fromStdString(TurnsText(N));
}

QString boxText(const std::string& text) {
    return QString::fromStdString(InBox(text));
}

QString significant3(double x) {
    return boxText(Significant3(x));
}

QString bpeakDisplay(const ALCoreData& d) {
    return boxText(BpeakText(d));
}

QString bbiasDisplay(const ALCoreData& d) {
    return boxText(BbiasText(d));
}

} // namespace kelmora::inductance_factor
