#pragma once
// The reading of a loss entry file and its check refuse a record in the one
// way every tool refuses one: whole, as a corrupted entry file.

#include "common/codec/entry_file_error.h"

namespace kelmora::power_loss {

/// Refuses the record being read or checked.
[[noreturn]] inline void refuse() {
    throw codec::EntryFileError::corrupted();
}

} // namespace kelmora::power_loss
