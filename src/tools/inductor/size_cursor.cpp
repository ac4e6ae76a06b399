#include "tools/inductor/size_cursor.h"

#include <stdexcept>

namespace kelmora::inductor {

SizeCursor::SizeCursor(std::vector<SizeRow> rows)
    : rows_(std::make_shared<const std::vector<SizeRow>>(std::move(rows))) {}

void SizeCursor::moveNext() {
    if (!eof())
        ++position_;
}

bool SizeCursor::findFirst(std::string_view name) {
    // When no row matches, the loop leaves position_ at count(), which is the end.
    for (position_ = 0; position_ < count(); ++position_)
        if ((*rows_)[static_cast<std::size_t>(position_)].name == name)
            return true;
    return false;
}

const SizeRow& SizeCursor::current() const {
    // Reading at or past the end throws instead of indexing outside the vector.
    if (eof())
        throw std::logic_error("size table read past its end");
    return (*rows_)[static_cast<std::size_t>(position_)];
}

const SizeRow* SizeCursor::find(std::string_view name) const {
    for (const SizeRow& row : *rows_)
        if (row.name == name)
            return &row;
    return nullptr;
}

} // namespace kelmora::inductor
