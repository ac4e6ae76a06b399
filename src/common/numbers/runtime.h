#pragma once
// The runtime conventions every tool follows, in one include: reading typed
// numbers, whole-number conversions and roundings, numbers in texts, format
// masks, and the dates and times of print-outs.

#include "common/numbers/date_time_text.h"
#include "common/numbers/format_mask.h"
#include "common/numbers/leading_number.h"
#include "common/numbers/number_text.h"
#include "common/numbers/numeric_error.h"
#include "common/numbers/whole_numbers.h"
