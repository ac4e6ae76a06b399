#pragma once
// The state of the custom waveform entry window: the period box, the ten time
// boxes and the eleven flux density boxes with their enabled states and the
// focus, the checks run by Enter, the locking of a box once the next is
// reached, and the preview lines. Every accepted value goes at once to the
// power loss window through WaveSink; the entry keeps no wave of its own.

#include <QLineF>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace kelmora::power_loss {

/// The operations of the power loss window that the entry calls.
class WaveSink {
public:
    virtual ~WaveSink() = default;
    /// The flux density limit of the grade being drawn, T.
    virtual double ReadBaclim() = 0;
    virtual void SetUserPeriodTime(double periodUs) = 0;
    /// Time of point index (0..11) as t/T.
    virtual void SetUserTime(int index, double value) = 0;
    /// Flux density of point index (0..11), mT.
    virtual void SetUserB(int index, double valueMT) = 0;
    virtual void SetTimeMax(int index) = 0;
    virtual void SetWaveCompleted() = 0;
};

/// A box of the window: the period, time box i (t1_text(i), the time of point
/// i + 1, i = 0..9) or flux box k (B0_text(k), the flux density of point k, k = 0..10).
struct WaveBox {
    enum class Kind { Period, Time, Flux };
    Kind kind = Kind::Period;
    int index = 0;
    static WaveBox period() { return {Kind::Period, 0}; }
    static WaveBox time(int i) { return {Kind::Time, i}; }
    static WaveBox flux(int k) { return {Kind::Flux, k}; }
    bool operator==(const WaveBox&) const = default;
};

inline constexpr int kTimeBoxes = 10;
inline constexpr int kFluxBoxes = 11;
inline constexpr int kPreviewLines = 11;

/// One preview segment, in twips of the window.
struct PreviewLine {
    QLineF line;
    bool visible = false;
    bool operator==(const PreviewLine&) const = default;
};

class WaveEntryModel {
public:
    explicit WaveEntryModel(WaveSink& sink);

    /// The window came up: the unit shows "µs" and the focus goes to the period.
    void activate();
    /// Enter in a box: its check, and on success the hand-over and the next box.
    void enter(WaveBox box);
    /// A box got the focus: the box before it in the entry order is locked.
    void gotFocus(WaveBox box);
    /// Starts the entry again; the preview keeps its lines.
    void reset();
    /// Cancel, losing the activation or closing the window: ends without the
    /// wave being complete.
    void cancel();

    const QString& text(WaveBox box) const;
    void setText(WaveBox box, const QString& text);
    bool isEnabled(WaveBox box) const;
    /// The box that should have the focus, and a count that grows with every
    /// move the entry makes (so a view moves the focus only when asked).
    WaveBox focus() const { return focus_; }
    int focusMoves() const { return focusMoves_; }
    const QString& periodUnit() const { return periodUnit_; }
    const std::array<PreviewLine, kPreviewLines>& preview() const { return preview_; }

    /// The entry has ended (complete or not): the window closes.
    bool ended() const { return ended_; }
    /// Told once, when the entry ends.
    std::function<void()> onEnded;
    /// Told when the preview lines change, before anything else the Enter
    /// does (the message of a complete cycle, the end of the entry), so that
    /// a view shows the last point while the message is open.
    std::function<void()> onPreviewChanged;

private:
    struct Box {
        QString text;
        bool enabled = false;
    };
    Box& box(WaveBox b);
    const Box& box(WaveBox b) const;
    void moveFocus(WaveBox b);
    void enterPeriod();
    void enterFlux(int k);
    void enterTime(int i);
    void redrawPreview(int k);
    void completeCycle();
    void finish();
    void end();

    WaveSink& sink_;
    Box period_;
    std::array<Box, kTimeBoxes> times_{};
    std::array<Box, kFluxBoxes> fluxes_{};
    WaveBox focus_ = WaveBox::period();
    int focusMoves_ = 0;
    QString periodUnit_;
    std::array<PreviewLine, kPreviewLines> preview_{};
    bool ended_ = false;
};

} // namespace kelmora::power_loss
