/*
 * Leads the entry of a custom wave box by box: the period, then flux 0, time 0, flux 1, time 1,
 * and so on. Each accepted entry goes to sink_, enables the next box and moves focus there, and a
 * box taking focus disables the one before it, so earlier entries stay fixed. Every accepted flux
 * redraws the preview lines. Entry ends with SetWaveCompleted after the last flux box, or after a
 * flux whose time is "1", or through cancel. After the end, enter and reset do nothing and onEnded
 * has run once.
 */
#include "tools/power_loss/wave_entry_model.h"

#include "common/numbers/leading_number.h"
#include "common/numbers/number_text.h"
#include "common/platform/services.h"

#include <algorithm>
#include <cmath>

namespace kelmora::power_loss {

namespace {

// Written as a negated comparison so that a period that reads as NaN is refused as well.
constexpr double kShortestPeriodUs = 0.001;
// The preview area: t/T 0..1 spans 3720 twips from x = 3360, the largest
// magnitude sits 1200 twips from the middle line y = 2880.
constexpr double kPreviewLeft = 3360;
constexpr double kPreviewWidth = 3720;
constexpr double kPreviewMiddle = 2880;
constexpr double kPreviewHalfHeight = 1200;

// A time box reading exactly "1" closes the cycle at the next flux.
const QString kEnd = QStringLiteral("1");

QString plainText(double x) {
    return QString::fromStdString(plain(x));
}

} // namespace

// Only the period box starts enabled. Every other box is enabled by the entry before it.
WaveEntryModel::WaveEntryModel(WaveSink& sink) : sink_(sink) {
    period_.enabled = true;
}

// Time and flux indices go through at(), which throws on a box number outside the arrays.
WaveEntryModel::Box& WaveEntryModel::box(WaveBox b) {
    switch (b.kind) {
    case WaveBox::Kind::Period:
        return period_;
    case WaveBox::Kind::Time:
        return times_.at(static_cast<std::size_t>(b.index));
    case WaveBox::Kind::Flux:
        break;
    }
    return fluxes_.at(static_cast<std::size_t>(b.index));
}

const WaveEntryModel::Box& WaveEntryModel::box(WaveBox b) const {
    // Reuses the non-const lookup, which only selects a member and changes nothing.
    return const_cast<WaveEntryModel*>(this)->box(b);
}

const QString& WaveEntryModel::text(WaveBox b) const {
    return box(b).text;
}

void WaveEntryModel::setText(WaveBox b, const QString& text) {
    box(b).text = text;
}

bool WaveEntryModel::isEnabled(WaveBox b) const {
    return box(b).enabled;
}

void WaveEntryModel::activate() {
    periodUnit_ = QStringLiteral("\u00B5s");
    if (period_.enabled)
        moveFocus(WaveBox::period());
}

void WaveEntryModel::moveFocus(WaveBox b) {
    focus_ = b;
    // Counts every move, including a move to the box that already has focus.
    ++focusMoves_;
    gotFocus(b);
}

// The box that gains focus locks the one before it: time i locks flux i, flux 0 locks the period,
// and flux k locks time k-1.
void WaveEntryModel::gotFocus(WaveBox b) {
    switch (b.kind) {
    case WaveBox::Kind::Period:
        break;
    case WaveBox::Kind::Time:
        fluxes_.at(static_cast<std::size_t>(b.index)).enabled = false;
        break;
    case WaveBox::Kind::Flux:
        if (b.index == 0)
            period_.enabled = false;
        else
            times_.at(static_cast<std::size_t>(b.index - 1)).enabled = false;
        break;
    }
}

void WaveEntryModel::enter(WaveBox b) {
    // Enter is ignored on a disabled box and after entry has ended.
    if (ended_ || !box(b).enabled)
        return;
    switch (b.kind) {
    case WaveBox::Kind::Period:
        enterPeriod();
        break;
    case WaveBox::Kind::Time:
        enterTime(b.index);
        break;
    case WaveBox::Kind::Flux:
        enterFlux(b.index);
        break;
    }
}

void WaveEntryModel::enterPeriod() {
    if (period_.text.isEmpty()) {
        platform::showCritical(QStringLiteral("Please enter a value for the periodtime."));
        return;
    }
    const double value = Val(period_.text);
    if (!(value >= kShortestPeriodUs)) {
        platform::showCritical(QStringLiteral("The period time has to be greater than 0.001"));
        return;
    }
    sink_.SetUserPeriodTime(value);
    fluxes_[0].enabled = true;
    moveFocus(WaveBox::flux(0));
}

void WaveEntryModel::enterFlux(int k) {
    const QString& typed = fluxes_[static_cast<std::size_t>(k)].text;
    // An empty flux box is ignored without a message.
    if (typed.isEmpty())
        return;
    const double value = Val(typed);
    // The limit comes from ReadBaclim in T and is compared in mT: 0.35 gives 350. Only the upper
    // bound is checked.
    const double limit = 1000 * sink_.ReadBaclim();
    if (value > limit) {
        platform::showCritical(QStringLiteral("Please enter a value less than the saturation") +
                               plainText(limit));
        return;
    }
    sink_.SetUserB(k, value);
    redrawPreview(k);
    // The last flux box always ends entry. The complete-cycle message shows only when the last
    // time box reads "1".
    if (k == kFluxBoxes - 1) {
        sink_.SetTimeMax(k);
        if (times_[kTimeBoxes - 1].text == kEnd)
            completeCycle();
        finish();
        return;
    }
    // Flux 0 and flux 1 always lead on to their time box. From flux 2 on, a time "1" before this
    // flux ends entry here. For example, times ".5" and "1" end entry after flux 2 with
    // SetTimeMax(2).
    if (k < 2 || times_[static_cast<std::size_t>(k - 1)].text != kEnd) {
        times_[static_cast<std::size_t>(k)].enabled = true;
        moveFocus(WaveBox::time(k));
        return;
    }
    completeCycle();
    sink_.SetTimeMax(k);
    finish();
}

void WaveEntryModel::completeCycle() {
    platform::showMessage(QStringLiteral("You have entered a complete cycle."));
}

void WaveEntryModel::enterTime(int i) {
    const QString& typed = times_[static_cast<std::size_t>(i)].text;
    const double value = Val(typed);
    // A time that reads as NaN fails the value test as well.
    if (i == 0) {
        // The text must sort before "1" character by character: ".5" passes,
        // "1e-1" does not although it reads 0.1.
        if (!(typed < kEnd) || !(value > 0)) {
            platform::showCritical(
                QStringLiteral("please enter a value greater than zero, and less than one."));
            return;
        }
    } else {
        // Each later time must exceed the one before it and may equal 1. That value of 1 is what
        // ends the cycle at the next flux.
        const double before = Val(times_[static_cast<std::size_t>(i - 1)].text);
        if (!(value > before)) {
            platform::showCritical(QStringLiteral("Time ") + plainText(i) +
                                   QStringLiteral(" has to be greater than time") +
                                   plainText(i - 1));
            return;
        }
        if (value > 1) {
            platform::showCritical(QStringLiteral("Time ") + plainText(i) +
                                   QStringLiteral(" has to be less than 1"));
            return;
        }
    }
    // Time box i is sink time i+1, since time 0 is the start of the period.
    sink_.SetUserTime(i + 1, value);
    fluxes_[static_cast<std::size_t>(i + 1)].enabled = true;
    moveFocus(WaveBox::flux(i + 1));
}

void WaveEntryModel::redrawPreview(int k) {
    // Point n sits at time 0 for n = 0 and at time box n-1 otherwise.
    const auto timeOf = [this](int n) {
        return n == 0 ? 0.0 : Val(times_[static_cast<std::size_t>(n - 1)].text);
    };
    const auto fluxOf = [this](int n) { return Val(fluxes_[static_cast<std::size_t>(n)].text); };
    double largest = 0;
    for (int n = 0; n <= k; ++n)
        largest = std::max(largest, std::abs(fluxOf(n)));
    // The largest magnitude reaches 1200 twips. With 200 mT as the largest, the scale is 6, and
    // 100 mT at t = 0.5 lands at x 5220, y 2280. If all fluxes are 0, the points lie on the middle
    // line.
    const double scale = largest == 0 ? 0 : kPreviewHalfHeight / largest;
    // Flux boxes 0 to k give k lines, line n joining point n to point n+1.
    for (int n = 0; n < k; ++n) {
        PreviewLine& l = preview_[static_cast<std::size_t>(n)];
        l.line = QLineF(
            kPreviewLeft + kPreviewWidth * timeOf(n), kPreviewMiddle - fluxOf(n) * scale,
            kPreviewLeft + kPreviewWidth * timeOf(n + 1), kPreviewMiddle - fluxOf(n + 1) * scale);
        l.visible = true;
    }
    if (onPreviewChanged)
        onPreviewChanged();
}

// Every time and flux box is emptied and disabled. Only the period box is enabled again, and focus
// returns to it.
void WaveEntryModel::reset() {
    if (ended_)
        return;
    for (Box& b : times_)
        b = Box{};
    for (Box& b : fluxes_)
        b = Box{};
    period_ = Box{QString(), true};
    moveFocus(WaveBox::period());
}

void WaveEntryModel::finish() {
    sink_.SetWaveCompleted();
    end();
}

void WaveEntryModel::cancel() {
    end();
}

// The guard makes onEnded run at most once, whether entry ends by finish or by cancel.
void WaveEntryModel::end() {
    if (ended_)
        return;
    ended_ = true;
    if (onEnded)
        onEnded();
}

} // namespace kelmora::power_loss
