/*
 * Walks a shared catalogue table through an order vector of stored-row indices. position_ indexes
 * order_, and order_[position_] picks both the row in table_->rows and its entry in
 * table_->rowids. Moves only change position_. Reads go through hasCurrent or currentRow, so a
 * read at -1 or at recordCount() ends in failCatalogue instead of indexing out of range. findFirst
 * turns a text criterion into a field and value with parseCriterion, then scans from the top and
 * leaves the cursor on the match or past the end.
 */
#include "catalogue/record_set.h"

#include "catalogue/catalogue_failure.h"

namespace kelmora::catalogue {

RecordSet::RecordSet(std::shared_ptr<const Table> table, std::vector<int> order)
    : table_(std::move(table)), order_(std::move(order)) {}

bool RecordSet::eof() const {
    // Both tests check order_.empty(), so an empty set is at the end and before the start at once,
    // whatever position_ holds.
    return order_.empty() || position_ >= recordCount();
}

bool RecordSet::bof() const {
    return order_.empty() || position_ < 0;
}

void RecordSet::moveFirst() {
    // Not range-checked: on an empty set, position 0 is still eof, so there is no current row.
    position_ = 0;
}

void RecordSet::moveLast() {
    // On an empty set this gives -1, which bof() reports.
    position_ = recordCount() - 1;
}

void RecordSet::moveNext() {
    // The bound keeps position_ at most recordCount(), the single end marker that eof() tests.
    if (position_ < recordCount())
        ++position_;
}

void RecordSet::movePrevious() {
    if (position_ >= 0)
        --position_;
}

bool RecordSet::findFirst(std::string_view field, std::string_view value) {
    const int column = fieldIndex(field);
    if (column < 0)
        failCatalogue(
            QStringLiteral("The catalogue table \"%1\" has no field \"%2\".")
                .arg(QString::fromStdString(table_->name),
                     QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size()))));
    // The scan follows order_, so under a sort the first match in sorted order wins, and position_
    // becomes its index in order_, not in rows.
    for (int i = 0; i < recordCount(); ++i) {
        const Value& cell =
            table_->rows[static_cast<std::size_t>(order_[static_cast<std::size_t>(i)])]
                        [static_cast<std::size_t>(column)];
        // The cell is compared in its text form, so a number cell matches the text Value::toText
        // gives it; a stored 0.05 matches "0.05".
        if (cell.toText() == value) {
            position_ = i;
            noMatch_ = false;
            return true;
        }
    }
    // Leaving position_ at recordCount() makes eof() true, so a field read after a failed search
    // is a catalogue error.
    position_ = recordCount();
    noMatch_ = true;
    return false;
}

bool RecordSet::findFirst(const QString& criterion) {
    std::string field;
    std::string value;
    if (!parseCriterion(criterion, field, value))
        failCatalogue(
            QStringLiteral("The catalogue search \"%1\" is not of the form field = 'value'.")
                .arg(criterion));
    return findFirst(field, value);
}

const std::vector<Value>& RecordSet::currentRow(const std::string& what) const {
    if (!hasCurrent())
        failCatalogue(
            QStringLiteral("No current row in the catalogue table \"%1\" to read %2 from.")
                .arg(QString::fromStdString(table_->name), QString::fromStdString(what)));
    return table_->rows[static_cast<std::size_t>(order_[static_cast<std::size_t>(position_)])];
}

const Value& RecordSet::field(int position) const {
    // The texts of the messages are made only when one is shown: fields are
    // read by the thousand in a search.
    const std::vector<Value>& row =
        hasCurrent()
            ? table_->rows[static_cast<std::size_t>(order_[static_cast<std::size_t>(position_)])]
            : currentRow("field " + std::to_string(position));
    if (position < 0 || position >= static_cast<int>(row.size()))
        failCatalogue(QStringLiteral("The catalogue table \"%1\" has no field at position %2.")
                          .arg(QString::fromStdString(table_->name))
                          .arg(position));
    return row[static_cast<std::size_t>(position)];
}

const Value& RecordSet::field(std::string_view name) const {
    const int column = fieldIndex(name);
    if (column < 0)
        failCatalogue(
            QStringLiteral("The catalogue table \"%1\" has no field \"%2\".")
                .arg(QString::fromStdString(table_->name),
                     QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
    // Without a current row, currentRow fails with the field's name, and that message is built
    // only on this path; the currentRow({}) below then always has a row.
    if (!hasCurrent())
        currentRow("field \"" + std::string(name) + "\"");
    return currentRow({})[static_cast<std::size_t>(column)];
}

int RecordSet::absolutePosition() const {
    return hasCurrent() ? position_ : -1;
}

void RecordSet::setAbsolutePosition(int position) {
    // Any position outside the range, negative ones included, lands on recordCount(), so eof()
    // becomes true rather than bof(); with 5 rows, setAbsolutePosition(-3) gives position 5.
    position_ = (position >= 0 && position < recordCount()) ? position : recordCount();
}

std::int64_t RecordSet::currentRowid() const {
    // Called only for its check: without a current row it fails before rowids is indexed.
    currentRow("the row id");
    // rowids runs parallel to rows, so the same stored index order_[position_] picks the row's id.
    return table_->rowids[static_cast<std::size_t>(order_[static_cast<std::size_t>(position_)])];
}

bool parseCriterion(const QString& criterion, std::string& field, std::string& value) {
    // Only the first "=" splits, so a value such as 'a=b' keeps its "=", while a field name can
    // hold none.
    const qsizetype equals = criterion.indexOf(QLatin1Char('='));
    if (equals < 0)
        return false;
    const QString name = criterion.left(equals).trimmed();
    QString rest = criterion.mid(equals + 1).trimmed();
    // The trimmed rest must hold at least the two quotes; "x = ''" passes and gives an empty
    // value.
    if (name.isEmpty() || rest.size() < 2 || !rest.startsWith(QLatin1Char('\'')) ||
        !rest.endsWith(QLatin1Char('\'')))
        return false;
    rest = rest.mid(1, rest.size() - 2);
    QString plain;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        // A rest of a''b gives a'b, while a lone quote, as in a'b, returns false.
        if (rest[i] == QLatin1Char('\'')) {
            // Inside the quotes a quote is always doubled.
            if (i + 1 >= rest.size() || rest[i + 1] != QLatin1Char('\''))
                return false;
            ++i;
        }
        plain.append(rest[i]);
    }
    field = name.toStdString();
    value = plain.toStdString();
    return true;
}

} // namespace kelmora::catalogue
