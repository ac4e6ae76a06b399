#pragma once
// The entry file of a refused row (forward_fixture.h's RefusedEntries).
#include "forward_fixture.h"
#include "tools/forward/fwd_log_record.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace kelmora::forward::test {

/// Every text of the entries, in one fixed order.
inline std::vector<std::string*> TextsOf(FwdEntries& e) {
    std::vector<std::string*> texts;
    for (std::string& t : e.inputs)
        texts.push_back(&t);
    for (std::string& t : e.custom)
        texts.push_back(&t);
    for (std::string* t : {&e.flux, &e.interleaving, &e.screen, &e.winding1Text, &e.secLayers,
                           &e.secStrands, &e.primLayers, &e.primStrands, &e.supplyVoltage,
                           &e.supplyLayers, &e.outputLayers, &e.secondary, &e.demagDiam})
        texts.push_back(t);
    for (std::string& t : e.outputVoltages)
        texts.push_back(&t);
    for (std::string& t : e.wireDiams)
        texts.push_back(&t);
    return texts;
}

/// `base` changed by the row, encoded. A text the row empties is a field
/// never written (zero bytes): written empty it would be blanks, which is
/// what a box of typed blanks keeps, and its check may take that.
inline QByteArray RefusedFile(const FwdEntries& base, const RefusedEntry& row,
                              const QString& header) {
    FwdEntries changed = base;
    row.change(changed);
    QByteArray bytes = EncodeFwdLogRecord(changed, header);
    FwdEntries before = base;
    const std::vector<std::string*> was = TextsOf(before);
    const std::vector<std::string*> now = TextsOf(changed);
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (!now[i]->empty() || was[i]->empty())
            continue;
        FwdEntries marked = changed;
        *TextsOf(marked)[i] = "##########";
        const QByteArray other = EncodeFwdLogRecord(marked, header);
        for (int b = 0; b < bytes.size(); ++b)
            if (bytes[b] != other[b])
                bytes[b] = '\0';
    }
    return bytes;
}

} // namespace kelmora::forward::test
