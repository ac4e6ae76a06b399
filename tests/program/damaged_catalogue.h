#pragma once
// A damaged catalogue for the program tests, and the designs each tool makes
// on its damaged row: a size or a grade row whose numbers the tool reads hold
// an empty cell or 1e308, as a hand-edited or broken catalogue may.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace kelmora::test {

class ProgramFixture;

/// Cells of one catalogue row set to one value.
struct Damage {
    QString table;
    QStringList columns;
    QString row;   ///< an SQL condition that picks the row
    QString value; ///< "NULL" or a number
};

/// Damages the catalogue file at `path` (the columns may then be empty,
/// whatever the table's declaration says); "" when done, else what failed.
QString damageCatalogue(const QString& path, const Damage& damage);

/// One tool's design on the damaged row.
struct DamagedDesign {
    QString tool;
    Damage damage;
    /// What the tool says when its calculation on that row fails.
    QString failure;
    /// Shows the tool, chooses the damaged row by the real controls and runs
    /// the calculation; returns the window that holds the design.
    std::function<QWidget*(ProgramFixture&)> choose;
    /// The window the tool's file opens into.
    std::function<QWidget*(ProgramFixture&)> window;
    /// What Open of the file says: the failure's message where Open
    /// calculates, nothing where it only restores the entries.
    QStringList opened;
    /// Whether the file holds the choice the lists show (the power loss's
    /// holds its graphs alone, which the next save shows byte for byte).
    bool holdsChoice = true;
    /// Fields of the entry record written but not read back: the results of
    /// the last calculation that went through, as offset and width.
    std::vector<std::pair<int, int>> notReadBack;

    /// A record with the fields not read back blanked.
    QByteArray readBack(QByteArray record) const;

    QString name() const;
};

/// Every tool over each of its damaged rows.
std::vector<DamagedDesign> damagedDesigns();

} // namespace kelmora::test
