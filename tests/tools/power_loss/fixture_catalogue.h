#pragma once
// A small catalogue for the power loss tests, only its Materials table:
//  - P1 "power": bands from 25, 100 and 300 kHz to 500 kHz with Cm 2, 4 and 8,
//    x 1, y 2 and CT(T) = 1e-4 T² - 0.01 T + 1; limit 0.4 T;
//  - Q2 "Power" (another case: not a power grade of the list);
//  - HK41 "power": 10 kHz to 2 MHz, one fit Cm 1.11033e9, its stored exponents
//    0.032 and 3.18547; limit 0.29 T (left out on request);
//  - SQ "square loop";
//  - OV "power": Cm 1e300 and x 3, whose losses overflow; limit 0.4 T.

#include "catalogue/catalogue.h"

#include <QTemporaryDir>

#include <memory>

namespace kelmora::power_loss::test {

struct FixtureOptions {
    bool withHk41 = true;
    catalogue::Access access = catalogue::Access::ReadWrite;
};

/// Writes the fixture into dir and opens it.
std::shared_ptr<catalogue::Catalogue> OpenPowerLossCatalogue(const QTemporaryDir& dir,
                                                             FixtureOptions options = {});

} // namespace kelmora::power_loss::test
