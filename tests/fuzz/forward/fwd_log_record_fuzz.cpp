// A forward entry record either decodes or is refused with an entry-file
// error; decoded entries encode to a record that decodes to the same entries
// and encodes to the same bytes. Put back into a wizard over a small
// catalogue, the entries either give a design (every number of it finite) or
// are refused with one message and change no control; Open's check of the
// same entries accepts exactly those the restore puts back.

#include "catalogue/catalogue.h"
#include "catalogue/layout.h"
#include "common/codec/entry_file_error.h"
#include "common/platform/services.h"
#include "support/fuzz_support.h"
#include "tools/forward/forward_wizard.h"
#include "tools/forward/fwd_log_record.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <cmath>

using namespace kelmora;
using namespace kelmora::forward;

namespace {

struct CountingMessages : platform::MessageService {
    platform::Answer show(const platform::Message&) override {
        ++count;
        return platform::Answer::Ok;
    }
    int count = 0;
};

QString createTable(const std::string& name, const std::vector<std::string>& columns) {
    QStringList c;
    for (const std::string& s : columns)
        c << QStringLiteral("\"%1\"").arg(QString::fromStdString(s));
    return QStringLiteral("CREATE TABLE \"%1\" (%2)")
        .arg(QString::fromStdString(name), c.join(QStringLiteral(", ")));
}

/// One power grade (10 kHz to 500 kHz), the 15 size tables of the family list
/// (one size in the first, "E cores"), a few wires. No HK41 row: a restore
/// stores nothing.
void installCatalogue() {
    const QString path = fuzz::scratchFolder() + QStringLiteral("/fwd.db");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fwd-fuzz");
        db.setDatabaseName(path);
        if (!db.open())
            fuzz::fail("catalogue not created");
        QStringList sql{createTable("Materials", catalogue::materialColumns()),
                        "INSERT INTO Materials VALUES ('F1','power','polished',2000,500,400,220,"
                        "10000,10,1.3,2.6,0.0001,0.02,2,200000,10,1.3,2.6,0.0001,0.02,2,"
                        "300000,10,1.3,2.6,0.0001,0.02,2,500000,0.32)",
                        createTable("Wires", catalogue::wireColumns()),
                        "INSERT INTO Wires VALUES (0.55,0.5)"};
        for (const catalogue::Family& f : catalogue::families())
            if (f.table != catalogue::kRingCores)
                sql << createTable(f.table, catalogue::coreSizeColumns());
        sql << "INSERT INTO \"E cores\" VALUES ('E','E1',100,100,95,10000,30,10,12,3,28,8,60,"
               "'F1','e1.pdf')";
        for (const QString& statement : sql)
            if (!QSqlQuery(db).exec(statement))
                fuzz::fail("catalogue statement failed");
    }
    QSqlDatabase::removeDatabase("fwd-fuzz");
    catalogue::installShared(catalogue::Catalogue::open(path, {}));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CountingMessages messages;
    static const bool ready = [] {
        platform::services().messages = &messages;
        installCatalogue();
        return true;
    }();
    (void)ready;
    const QByteArray record = fuzz::bytes(data, size);
    FwdEntries entries;
    try {
        entries = DecodeFwdLogRecord(record);
    } catch (const codec::EntryFileError&) {
        return 0;
    }
    const QString header = QStringLiteral("Forward transformer design");
    const QByteArray again = EncodeFwdLogRecord(entries, header);
    // A text field never written (zero bytes) reads as an empty box, but the
    // encoder writes every box's text in blanks, which read as one blank: from
    // the first encoding on, the entries and the bytes stay as they are.
    const FwdEntries back = DecodeFwdLogRecord(again);
    fuzz::check(EncodeFwdLogRecord(back, header) == again, "a decoded record encodes otherwise");
    fuzz::check(DecodeFwdLogRecord(EncodeFwdLogRecord(back, header)) == back,
                "written entries do not survive a decode and encode");

    // Open's check, on a wizard of its own, and the restore agree.
    bool accepted = true;
    try {
        ForwardWizard::CheckEntries(entries);
    } catch (const std::exception&) {
        accepted = false;
    }
    ForwardWizard w;
    w.load();
    const auto controls = w.form().state().values();
    messages.count = 0;
    const bool restored = w.restore(entries);
    fuzz::check(restored == accepted, "Open's check and the restore disagree");
    if (restored) {
        fuzz::check(w.designStep() == 7, "a restored design is not at step 7");
        fuzz::check(IsFinite(w.design()), "a restored design holds a non-finite number");
    } else {
        fuzz::check(messages.count == 1, "a refused design shows other than one message");
        fuzz::check(w.form().state().values() == controls, "a refused design changed a control");
    }
    return 0;
}
