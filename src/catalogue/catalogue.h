#pragma once
// The catalogue: the one data source of every tool (core types and their
// size tables, user-defined shapes, ferrite grades, winding wires, BH-model
// rows), one SQLite file `Zuzaruza.db` in the program folder.
//
// Design: at open the whole file is read into memory (a few hundred rows) and
// every record set is served from that copy; the SQLite connection stays open
// for the one write, the HK41 fit-exponent rewrite, which changes the memory
// copy and the file together. One shared instance serves all tools, so every
// tool sees the last rewrite.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "catalogue/layout.h"
#include "catalogue/record_set.h"
#include "catalogue/table.h"

struct sqlite3;

namespace kelmora::catalogue {

/// Outcome of a fit-exponent rewrite.
enum class RewriteStatus {
    Stored,       ///< memory copy and file hold the new pair
    KeptInMemory, ///< memory copy holds the pair; the file is written by storeFitExponents()
    NotWritable,  ///< memory copy holds the pair; the file could not be written (told once per run)
    NotFinite,    ///< refused: x or y is not finite; nothing changed
};

enum class Persist { Now, Later };

/// How the file is opened: read-write when the file allows it, or read-only.
enum class Access { ReadWrite, ReadOnly };

class Catalogue {
public:
    /// Opens the SQLite file at `path` and reads it into memory, then checks
    /// that it has every table of `required` with its columns. A missing file,
    /// a file that cannot be read, a missing table or column is a catalogue
    /// error: a message naming what is missing, then the program ends.
    /// A file the process cannot write is opened read-only whatever `access` says.
    static std::shared_ptr<Catalogue>
    open(const QString& path, const std::vector<TableLayout>& required = programLayout(),
         Access access = Access::ReadWrite);

    ~Catalogue();
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    const QString& path() const { return path_; }
    /// Whether the file was opened for writing (a rewrite may still fail).
    bool writable() const { return writable_; }

    /// Table names in their creation order (the tools' `TableDefs`).
    std::vector<std::string> tableNames() const;
    /// The stored name of a table, matched without regard to case; "" when absent.
    std::string tableName(std::string_view name) const;
    bool hasTable(std::string_view name) const { return !tableName(name).empty(); }

    /// All rows of a table in stored order. The name is matched without regard
    /// to case ("RING cores" opens "Ring cores"); an unknown table is a
    /// catalogue error.
    RecordSet openTable(std::string_view name) const;
    /// All rows of a table sorted ascending by one field (numbers by value,
    /// texts by their bytes), ties in stored order.
    RecordSet openSorted(std::string_view table, std::string_view field) const;
    /// The size list of a core type: its table sorted by `Veff`.
    RecordSet openSizeList(std::string_view typeName) const { return openSorted(typeName, "Veff"); }
    /// The user-defined shapes in stored order.
    RecordSet openUserShapes() const { return openTable(kUserShapes); }
    /// The wires sorted by copper diameter `dcu`.
    RecordSet openWiresByCopperDiameter() const { return openSorted(kWires, "dcu"); }
    /// A record source as the windows write it: a table name, or one of
    /// "SELECT * FROM <table>", "SELECT * FROM [<table>] ORDER BY <field> ASC"
    /// (brackets optional, ASC optional; keywords and names without regard to
    /// case). The text is parsed here, never handed to SQL; any other form is
    /// a catalogue error.
    RecordSet openSource(const QString& source) const;

    /// Rewrites the fit exponents of grade HK41 (x into `Band1X`, `Band2X`,
    /// `Band3X`, y into `Band1Y`, `Band2Y`, `Band3Y` of its first row). With
    /// Persist::Now the row is stored in one transaction; with Persist::Later
    /// only the memory copy changes until storeFitExponents() (for a loop that
    /// rewrites many times in a row). A non-finite value is refused. A file
    /// that cannot be written is told once per run (exclamation icon) and the
    /// memory copy keeps the pair, so the calculation goes on with it. A
    /// catalogue without an HK41 row is a catalogue error.
    RewriteStatus updateFitExponents(double x, double y, Persist persist = Persist::Now);
    /// Stores a pair kept by Persist::Later; Stored when nothing was pending.
    RewriteStatus storeFitExponents();

private:
    Catalogue() = default;
    const Table& table(std::string_view name) const;
    std::shared_ptr<Table> mutableTable(std::string_view name) const;
    bool writeFitExponents();

    QString path_;
    sqlite3* db_ = nullptr; ///< the one connection, kept open for the rewrite
    bool writable_ = false;
    bool toldNotWritable_ = false;
    bool pending_ = false;
    std::vector<std::shared_ptr<Table>> tables_;
};

/// The shared catalogue of the program: opened on first use from the program
/// folder (catalogueFilePath()), unless one was installed.
Catalogue& shared();
/// Installs the shared catalogue (the program at start-up, tests with a fixture);
/// nullptr removes it, so that the next shared() opens the program's file.
void installShared(std::shared_ptr<Catalogue> catalogue);

/// The catalogue file: the program folder + "Zuzaruza.db".
QString catalogueFilePath();
/// The file a catalogue name used by the tools stands for. Both names the
/// tools use, "Zuzaruza.mdb" (after the program folder) and "\ferrites.mdb"
/// (after the current folder), and any other, are the one catalogue file.
QString resolveCatalogueName(const QString& nameAsWritten);

} // namespace kelmora::catalogue
