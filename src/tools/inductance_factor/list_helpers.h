#pragma once
// Small helpers shared by the two inductance factor windows: sorted lists as
// the classic list box sorts them, program-driven selections, the Enter key
// and focus loss of lists and combo boxes, and the displays of turns and flux.

#include "catalogue/record_set.h"
#include "shell/widgets/event_filters.h"
#include "tools/inductance_factor/al_core_data.h"

#include <QListWidget>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

class QComboBox;

namespace kelmora::inductance_factor {

/// Adds a text to a list kept in the sorted order of the classic list box
/// (without regard to case; equal texts in the order added).
void addSorted(QListWidget* list, const QString& text);
/// The texts in the order addSorted gives them when added one by one.
QStringList sortedListTexts(const std::vector<std::string>& texts);

/// Fills `list` (without signals) with the trimmed text of field `field` of
/// every row of `rows`, kept sorted when `sorted`, else in record-set order.
/// When `rows` is empty, `emptyText` is put into the list and the program ends.
void fillList(QListWidget* list, catalogue::RecordSet& rows, int field, bool sorted,
              const QString& emptyText);
/// Makes `list` at least as wide as its widest entry needs, beside its
/// vertical scroll bar, so that no entry is cut.
void widenToEntries(QListWidget* list);
/// Makes the first row whose `field` equals `value` current; when there is
/// none, shows `message` (critical icon, `title`) and ends the program.
void findOrEnd(catalogue::RecordSet& rows, std::string_view field, const std::string& value,
               const QString& message, const QString& title);

/// Selects mating-face entry `index` of `combo` (without signals) and sets the
/// parasitic gap per face from its text; returns the text.
std::string selectMatingFace(QComboBox* combo, int index, ALCoreData& d);

using widgets::FocusInFilter;
using widgets::KeyFocusFilter;
using widgets::selectIndexQuietly;
using widgets::selectRowQuietly;

/// N as a whole number, halves to the even neighbour, as plain digits.
QString turnsText(double N);
/// A value's text as its box shows it: whole, or in E notation (InBox).
QString boxText(const std::string& text);
/// FormatSignificant(x, 3) as its box shows it.
QString significant3(double x);
/// Bpeak in mT, or "Satur." above 400 mT, as its box shows it.
QString bpeakDisplay(const ALCoreData& d);
/// Bbias in mT, or "Satur." above 0.4 T, as its box shows it.
QString bbiasDisplay(const ALCoreData& d);

} // namespace kelmora::inductance_factor
