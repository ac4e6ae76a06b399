#pragma once
// The catalogue of the inductor window tests, installed as the shared
// catalogue for the fixture's lifetime: the five E sizes of five_sizes.h, a
// ring family, and a U family whose sizes name their grades twice.
//
// Core types (stored E, U, RING; listed E, RING, U):
// - "E cores": S1..S5, grade G1 (Curie 220 °C).
// - "RING cores": R10 (grades "G2,G1") and R20 ("G2"); G2 is ground, Curie 145 °C.
// - "U cores": U1 ("MK21,HK41") and U2 ("HK41,MK22"), two spacer gaps at the ends.

#include <QString>
#include <QTemporaryDir>

namespace kelmora::inductor::test {

class ChokeCatalogueFixture {
public:
    /// `extraSql` runs after the standard contents.
    explicit ChokeCatalogueFixture(const QString& extraSql = {});
    ~ChokeCatalogueFixture();
    QString path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

} // namespace kelmora::inductor::test
