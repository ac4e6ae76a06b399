/*
 * Implements the core search source over maps and vectors filled in by the test, recording the
 * calls the search makes. forEachSize visits the rows stored under a table name, findGrade looks a
 * grade up by name, and rewriteFitExponents changes the fit of the frequency-dependent grade in
 * place.
 */
#pragma once
// A search source over tables held in the test, recording the HK41 rewrites.

#include "tools/core_selection/core_search.h"

#include <map>

namespace kelmora::coresel::test {

class InMemorySource : public CoreSearchSource {
public:
    void forEachSize(std::string_view table, const SizeVisitor& visit) override {
        // The name is recorded before the lookup, so tablesRead also lists tables that have no
        // rows in the map.
        tablesRead.emplace_back(table);
        const auto it = tables.find(std::string(table));
        if (it != tables.end())
            for (const CoreRow& row : it->second)
                visit(row);
    }
    // The first grade with a matching name wins. The pointer refers into grades and stays valid
    // only while that vector is not reallocated.
    const GradeRow* findGrade(std::string_view name) override {
        for (const GradeRow& g : grades)
            if (g.name == name)
                return &g;
        return nullptr;
    }
    // Every call is recorded, even when no grade has the frequency-dependent name.
    void rewriteFitExponents(const models::FitExponents& e) override {
        rewrites.push_back(e);
        for (GradeRow& g : grades)
            if (g.name == models::kFrequencyDependentGrade)
                models::ApplyFitExponents(g.fit, e);
    }

    std::map<std::string, std::vector<CoreRow>> tables;
    std::vector<GradeRow> grades;
    std::vector<models::FitExponents> rewrites;
    std::vector<std::string> tablesRead;
};

} // namespace kelmora::coresel::test
