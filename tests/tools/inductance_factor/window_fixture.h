#pragma once
// A small catalogue and program folder for the inductance factor window tests:
// two core types (a two-face E type, the ring type), three grades, four
// user-defined shapes with pictures (one picture missing), installed as the
// shared catalogue, with AppPath pointing at a temporary folder.

#include <QString>
#include <QTemporaryDir>

namespace kelmora::test {

class InductanceFactorFixture {
public:
    /// `extraSql` runs after the standard contents (to empty a table, say).
    explicit InductanceFactorFixture(const QString& extraSql = {});
    ~InductanceFactorFixture();
    const QTemporaryDir& dir() const { return dir_; }
    QString path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

} // namespace kelmora::test
