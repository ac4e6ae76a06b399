/*
 * Opens the SQLite catalogue file, copies every user table into memory as Table objects (name,
 * column names, rowids, rows of Value) and checks the required layout, then serves record sets
 * from that copy with no further SQL. Record sets share a Table through shared_ptr and carry an
 * index order: stored order for openTable, a stable sort by one field for openSorted, and
 * openSource parses a small SELECT form into one of the two. The one write is the fit-exponent
 * rewrite: updateFitExponents changes the memory row and sets pending_, then storeFitExponents and
 * writeFitExponents push that row to the file in one transaction. shared() opens one process-wide
 * catalogue on first use and keeps it in a slot that is never freed.
 */
#include "catalogue/catalogue.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <sqlite3.h>

#include "catalogue/catalogue_failure.h"
#include "common/platform/services.h"

// The file is read through SQLite's own interface: the catalogue is read
// once at start-up, and this is the quickest way in (no driver plugin to load,
// no variant per field).

namespace kelmora::catalogue {

namespace {

// Makes an SQL identifier by doubling each double quote and wrapping the name in double quotes, so
// Ring cores (with its space) becomes "Ring cores" and a"b becomes "a""b".
QString quoted(const std::string& identifier) {
    QString name = QString::fromStdString(identifier);
    name.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// Converts by explicit length, since a string_view need not end in a terminating zero.
QString shown(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// SQLite's message for the last failed call on this connection, used in the catalogue error texts.
QString errorText(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// A prepared statement, finalised when it goes out of scope.
class Statement {
public:
    // Prepares the UTF-8 bytes with their explicit length; on failure ok_ stays false and SQLite
    // leaves stmt_ null, so callers test ok() before stepping.
    Statement(sqlite3* db, const QString& sql) {
        const QByteArray text = sql.toUtf8();
        ok_ = sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &stmt_,
                                 nullptr) == SQLITE_OK;
    }
    // sqlite3_finalize accepts a null statement, so a failed prepare is finalised without harm
    // too.
    ~Statement() { sqlite3_finalize(stmt_); }
    // Copying is deleted so each statement is finalised exactly once.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return ok_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
};

// A field as the tools read it: whole numbers and reals as reals, texts (and
// blobs) as their bytes, NULL as an empty field.
Value columnValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
        return Value();
    case SQLITE_INTEGER:
        return Value(static_cast<double>(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(stmt, column));
    // SQLITE_TEXT and SQLITE_BLOB both land here; the blob pointer with sqlite3_column_bytes gives
    // the bytes without relying on a terminating zero, and a zero-length value can yield a null
    // pointer, hence the empty string.
    default: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, column));
        const int size = sqlite3_column_bytes(stmt, column);
        return Value(bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string());
    }
    }
}

// Numbers sort before texts, empty fields before both (as in SQL ascending order).
bool lessValue(const Value& a, const Value& b) {
    // Ranks null 0, number 1, text 2; comparing 3.5 with "abc" is decided by rank alone (1 < 2),
    // and only equal ranks compare values.
    const auto rank = [](const Value& v) { return v.isNull() ? 0 : v.isNumber() ? 1 : 2; };
    if (rank(a) != rank(b))
        return rank(a) < rank(b);
    // Ranks are equal here, so both are numbers or both texts; texts compare through toText().
    if (a.isNumber())
        return a.toReal() < b.toReal();
    return a.toText() < b.toText();
}

// Identity order 0..n-1 over the table's rows; record sets reach rows through this vector, so
// sorting it reorders them without moving any row.
std::vector<int> storedOrder(const Table& table) {
    std::vector<int> order(table.rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    return order;
}

// Never destroyed: the shared catalogue must outlive every tool, and closing
// it after Qt's own statics are gone at exit would crash. Each write is
// committed at once, so nothing is lost when the process ends with it open.
std::shared_ptr<Catalogue>& sharedSlot() {
    // Allocated once with new and never deleted, so no destructor runs at exit; initialisation of
    // a function-local static happens once even across threads.
    static auto* slot = new std::shared_ptr<Catalogue>();
    return *slot;
}

} // namespace

// Steps in order: check the file exists, open the connection, list the user tables, read each
// table whole, then check the required layout; each failure calls failCatalogue, which does not
// return.
std::shared_ptr<Catalogue>
Catalogue::open(const QString& path, const std::vector<TableLayout>& required, Access access) {
    const QFileInfo info(path);
    if (!info.isFile())
        failCatalogue(QStringLiteral("The catalogue file %1 is missing.").arg(path));

    std::shared_ptr<Catalogue> catalogue(new Catalogue());
    catalogue->path_ = path;
    // Read-write only when asked and the file is writable; on a read-only connection the later
    // UPDATE fails, which storeFitExponents reports as NotWritable.
    catalogue->writable_ = access == Access::ReadWrite && info.isWritable();
    // One thread uses the connection: no locking inside SQLite.
    const int flags =
        (catalogue->writable_ ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOMUTEX;
    // On failure SQLite usually still returns a handle in db_, from which errorText reads the
    // reason.
    if (sqlite3_open_v2(path.toUtf8().constData(), &catalogue->db_, flags, nullptr) != SQLITE_OK)
        failCatalogue(QStringLiteral("The catalogue file %1 cannot be opened: %2")
                          .arg(path, errorText(catalogue->db_)));
    sqlite3* db = catalogue->db_;

    std::vector<std::string> tableNames;
    {
        // Lists user tables in sqlite_master rowid order; the LIKE with ESCAPE leaves out SQLite's
        // own sqlite_ tables, the backslash making the underscore literal rather than a
        // one-character wildcard.
        Statement names(
            db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                               "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
        // A failed prepare becomes SQLITE_ERROR, so the same check below reports it.
        int rc = names.ok() ? sqlite3_step(names.get()) : SQLITE_ERROR;
        for (; rc == SQLITE_ROW; rc = sqlite3_step(names.get()))
            tableNames.push_back(columnValue(names.get(), 0).toText());
        if (rc != SQLITE_DONE)
            failCatalogue(QStringLiteral("The catalogue file %1 cannot be read: %2")
                              .arg(path, errorText(db)));
    }

    for (const std::string& name : tableNames) {
        auto table = std::make_shared<Table>();
        table->name = name;
        // rowid is selected first, so column 0 is the row id and the table's own fields start at
        // 1.
        Statement rows(db,
                       QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(quoted(name)));
        // When prepare fails count is 0, so the table gets no columns and rc below is
        // SQLITE_ERROR.
        const int count = rows.ok() ? sqlite3_column_count(rows.get()) : 0;
        // Column names come from the prepared statement before any step, in stored order, skipping
        // the rowid column.
        for (int c = 1; c < count; ++c)
            table->columns.emplace_back(sqlite3_column_name(rows.get(), c));
        int rc = rows.ok() ? sqlite3_step(rows.get()) : SQLITE_ERROR;
        for (; rc == SQLITE_ROW; rc = sqlite3_step(rows.get())) {
            // rowids and rows are filled in this same loop, so index i of one matches index i of
            // the other.
            table->rowids.push_back(sqlite3_column_int64(rows.get(), 0));
            std::vector<Value> row;
            row.reserve(table->columns.size());
            for (int c = 1; c < count; ++c)
                row.push_back(columnValue(rows.get(), c));
            table->rows.push_back(std::move(row));
        }
        if (rc != SQLITE_DONE)
            failCatalogue(QStringLiteral("The catalogue table \"%1\" cannot be read: %2")
                              .arg(QString::fromStdString(name), errorText(db)));
        catalogue->tables_.push_back(std::move(table));
    }

    // Each required table is found without regard to case, then its leading columns are compared
    // by position; extra trailing columns pass. A Wires table with dout, dcu, note passes; one
    // with dcu, dout fails at position 0.
    for (const TableLayout& need : required) {
        const std::string stored = catalogue->tableName(need.name);
        if (stored.empty())
            failCatalogue(QStringLiteral("The catalogue %1 has no table \"%2\".")
                              .arg(path, QString::fromStdString(need.name)));
        const Table& table = catalogue->table(stored);
        for (std::size_t c = 0; c < need.columns.size(); ++c)
            if (c >= table.columns.size() || !sameName(table.columns[c], need.columns[c]))
                failCatalogue(
                    QStringLiteral("The catalogue table \"%1\" has no field \"%2\" at position %3.")
                        .arg(QString::fromStdString(need.name),
                             QString::fromStdString(need.columns[c]))
                        .arg(c));
    }
    return catalogue;
}

// sqlite3_close_v2 accepts a null handle, so a catalogue whose db_ was never set still destructs.
Catalogue::~Catalogue() {
    sqlite3_close_v2(db_);
}

std::vector<std::string> Catalogue::tableNames() const {
    std::vector<std::string> names;
    for (const auto& table : tables_)
        names.push_back(table->name);
    return names;
}

// Linear search with sameName; "ring CORES" gives the stored "Ring cores", and no match gives an
// empty string.
std::string Catalogue::tableName(std::string_view name) const {
    for (const auto& table : tables_)
        if (sameName(table->name, name))
            return table->name;
    return {};
}

// Hands out the shared Table, so record sets and the rewrite see the same rows; an unknown name is
// fatal.
std::shared_ptr<Table> Catalogue::mutableTable(std::string_view name) const {
    for (const auto& table : tables_)
        if (sameName(table->name, name))
            return table;
    failCatalogue(QStringLiteral("The catalogue has no table \"%1\".").arg(shown(name)));
}

const Table& Catalogue::table(std::string_view name) const {
    return *mutableTable(name);
}

RecordSet Catalogue::openTable(std::string_view name) const {
    std::shared_ptr<Table> table = mutableTable(name);
    std::vector<int> order = storedOrder(*table);
    return RecordSet(std::move(table), std::move(order));
}

RecordSet Catalogue::openSorted(std::string_view tableName, std::string_view field) const {
    std::shared_ptr<Table> table = mutableTable(tableName);
    const int column = table->columnIndex(field);
    if (column < 0)
        failCatalogue(QStringLiteral("The catalogue table \"%1\" has no field \"%2\".")
                          .arg(QString::fromStdString(table->name), shown(field)));
    std::vector<int> order = storedOrder(*table);
    const auto c = static_cast<std::size_t>(column);
    // stable_sort keeps equal keys in stored order: Veff values 12, null, 5 at indices 0, 1, 2
    // give the order 1, 2, 0.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return lessValue(table->rows[static_cast<std::size_t>(a)][c],
                         table->rows[static_cast<std::size_t>(b)][c]);
    });
    return RecordSet(std::move(table), std::move(order));
}

RecordSet Catalogue::openSource(const QString& source) const {
    // Group 1 is a bracketed name, which may hold spaces; group 2 an unbracketed one, which
    // cannot; group 3 the ORDER BY field.
    static const QRegularExpression select(
        QStringLiteral(
            R"(^\s*SELECT\s+\*\s+FROM\s+(?:\[([^\]]+)\]|(\S+))(?:\s+ORDER\s+BY\s+(\S+)(?:\s+ASC)?)?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = select.match(source);
    // Text that does not match is taken as a bare table name unless it begins with SELECT: "Wires"
    // opens Wires, while "SELECT dcu FROM Wires" is fatal.
    if (!match.hasMatch()) {
        if (source.startsWith(QStringLiteral("SELECT"), Qt::CaseInsensitive))
            failCatalogue(QStringLiteral("The catalogue query \"%1\" is not one the program knows.")
                              .arg(source));
        return openTable(source.toStdString());
    }
    // "select * from [Ring cores] order by Veff asc" gives table Ring cores and field Veff, and
    // goes to openSorted.
    const QString table = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
    const QString field = match.captured(3);
    if (field.isEmpty())
        return openTable(table.toStdString());
    return openSorted(table.toStdString(), field.toStdString());
}

RewriteStatus Catalogue::updateFitExponents(double x, double y, Persist persist) {
    // Non-finite values are refused before anything changes, so pending_ and the rows stay as they
    // were.
    if (!std::isfinite(x) || !std::isfinite(y))
        return RewriteStatus::NotFinite;
    RecordSet materials = openTable(kMaterials);
    // findFirst on column 0 (Matname) locates the HK41 row; its rowid is then mapped back to the
    // row's index in the shared table.
    if (!materials.findFirst(materialColumns()[0], kRewrittenGrade))
        failCatalogue(
            QStringLiteral("The catalogue has no grade %1 in \"%2\".")
                .arg(QString::fromLatin1(kRewrittenGrade), QString::fromLatin1(kMaterials)));
    std::shared_ptr<Table> table = mutableTable(kMaterials);
    // The layout check at open makes sure of the exponent fields; a catalogue
    // opened without it may lack them, and the rewrite stays inside its row.
    const auto needed = static_cast<std::size_t>(kFitYPositions[2]) + 1;
    if (table->columns.size() < needed)
        failCatalogue(QStringLiteral("The catalogue table \"%1\" has %2 fields; the loss fit of "
                                     "grade %3 needs %4.")
                          .arg(QString::fromLatin1(kMaterials))
                          .arg(table->columns.size())
                          .arg(QString::fromLatin1(kRewrittenGrade))
                          .arg(needed));
    // The rowid's position in rowids is the row's index in rows.
    const auto index = static_cast<std::size_t>(
        std::find(table->rowids.begin(), table->rowids.end(), materials.currentRowid()) -
        table->rowids.begin());
    // The same x goes into all three bands' X fields and the same y into their Y fields.
    for (int k = 0; k < 3; ++k) {
        table->rows[index][static_cast<std::size_t>(kFitXPositions[k])] = Value(x);
        table->rows[index][static_cast<std::size_t>(kFitYPositions[k])] = Value(y);
    }
    // pending_ marks the memory row as newer than the file until a store succeeds.
    pending_ = true;
    if (persist == Persist::Later)
        return RewriteStatus::KeptInMemory;
    return storeFitExponents();
}

RewriteStatus Catalogue::storeFitExponents() {
    if (!pending_)
        return RewriteStatus::Stored;
    if (writeFitExponents()) {
        pending_ = false;
        return RewriteStatus::Stored;
    }
    // The message is shown on the first failure only; pending_ stays true, so a later call tries
    // the write again.
    if (!toldNotWritable_) {
        toldNotWritable_ = true;
        platform::showMessage(
            QStringLiteral("The catalogue %1 cannot be written.\n"
                           "The loss fit of grade %2 is used for the calculations "
                           "but not stored.")
                .arg(path_, QString::fromLatin1(kRewrittenGrade)),
            platform::Buttons::Ok, platform::Icon::Exclamation);
    }
    return RewriteStatus::NotWritable;
}

bool Catalogue::writeFitExponents() {
    // Finds the HK41 row again for its rowid and its memory values, which are whatever
    // updateFitExponents last set.
    RecordSet materials = openTable(kMaterials);
    materials.findFirst(materialColumns()[0], kRewrittenGrade);
    const Table& table = this->table(kMaterials);
    // The transaction frames the UPDATE so that any failure below is rolled back.
    if (db_ == nullptr || sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    // Builds six assignments in X, Y order per band; the binding loop follows the same order,
    // parameters 1 to 6, with the rowid as parameter 7.
    QStringList assignments;
    for (int k = 0; k < 3; ++k) {
        assignments << quoted(table.columns[static_cast<std::size_t>(kFitXPositions[k])]) +
                           QStringLiteral(" = ?");
        assignments << quoted(table.columns[static_cast<std::size_t>(kFitYPositions[k])]) +
                           QStringLiteral(" = ?");
    }
    bool stored = false;
    {
        Statement update(db_, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                  .arg(quoted(table.name), assignments.join(QStringLiteral(", "))));
        if (update.ok()) {
            int bound = 1;
            for (int k = 0; k < 3; ++k) {
                sqlite3_bind_double(update.get(), bound++,
                                    materials.field(kFitXPositions[k]).toReal());
                sqlite3_bind_double(update.get(), bound++,
                                    materials.field(kFitYPositions[k]).toReal());
            }
            sqlite3_bind_int64(update.get(), bound, materials.currentRowid());
            // Stored only when the step completes and exactly one row changed; a rowid no longer
            // in the file gives 0 changes and a rollback.
            stored = sqlite3_step(update.get()) == SQLITE_DONE && sqlite3_changes(db_) == 1;
        }
    }
    if (stored && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    // Runs after any failure following BEGIN, including a failed COMMIT.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

// On first call opens the program's file with the full layout check and read-write access; an
// installed catalogue is returned as it is.
Catalogue& shared() {
    std::shared_ptr<Catalogue>& slot = sharedSlot();
    if (!slot)
        slot = Catalogue::open(catalogueFilePath());
    return *slot;
}

void installShared(std::shared_ptr<Catalogue> catalogue) {
    // Replacing the slot frees the previous catalogue only when no other owner still holds it.
    sharedSlot() = std::move(catalogue);
}

QString catalogueFilePath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Zuzaruza.db");
}

QString resolveCatalogueName(const QString& nameAsWritten) {
    // Every name maps to the one file in the program folder; the argument is not read.
    Q_UNUSED(nameAsWritten);
    return catalogueFilePath();
}

} // namespace kelmora::catalogue
