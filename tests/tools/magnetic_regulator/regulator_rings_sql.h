#pragma once
// The catalogue of the regulator's window sweep and window fuzz target: the
// worked example's ring T10 and a larger one, T20 (columns after the size: le,
// Ae, Amin, Veff, OD, ID, height in mm, then the grades).

#include "catalogue/layout.h"

#include <QString>
#include <QStringList>

namespace kelmora::regulator::test {

inline QString TwoRingsSql() {
    QStringList c;
    for (const std::string& s : catalogue::ringSizeColumns())
        c << QStringLiteral("\"%1\"").arg(QString::fromStdString(s));
    return QStringLiteral("CREATE TABLE \"Ring cores\" (%1);\n").arg(c.join(QStringLiteral(", "))) +
           QStringLiteral("INSERT INTO \"Ring cores\" VALUES ('TOROID', 'T10', 25, 8, 8, 200, 10, "
                          "6, 4, 0.3, 'HK41,SK61', 'ring.pdf');\n"
                          "INSERT INTO \"Ring cores\" VALUES ('TOROID', 'T20', 50, 32, 32, 1600, "
                          "20, 12, 8, 0.3, 'MK22,SK61', 'ring.pdf');\n");
}

} // namespace kelmora::regulator::test
