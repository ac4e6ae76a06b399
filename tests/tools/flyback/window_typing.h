#pragma once
// A flyback design as the user enters it in the real window: lists chosen,
// options and check boxes clicked, every box typed key by key (over what it
// held), "&Continue" clicked after each step. Where a step's proposal does
// not fit a later rule, the driver does what the user does on reading the
// window: more primary turns while the secondary would get none, more
// primary layers while no wire of the list fits the breadth, the widest wire
// of each list under its maximum, a foil thin enough for the winding
// height, and an air gap under the maximum the step shows.
#include "recording_services.h"
#include "tools/flyback/flyback_window.h"

#include "common/numbers/leading_number.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace kelmora::flyback::test {

/// What the user enters; empty texts leave a box as the window has it.
struct Entries {
    std::string grade = "MK25";
    std::string family = "ETD"; ///< "" for a custom core
    std::string size = "ETD29/16/10";
    std::array<std::string, 7> custom{}; ///< Ve, Ae, Acp, Bcf, hw, lav, bl
    std::array<std::string, 9> inputs{"100", "300", "12", "0.7", "1", "0.4", "60", "40", "2"};
    bool iec = false;
    bool foil = false;
    bool split = false;
    /// The peak flux typed at step 2, as a share of the optimum step 1 shows
    /// (written with `fluxDigits` decimals).
    double fluxShare = 0.9;
    int fluxDigits = 2;
    std::string interleaving = "0.05";
    std::string screen = "0.1";
    std::string supply; ///< "" for no internal supply
    int outputs = 0;    ///< auxiliary outputs, 0 to 3
    std::array<std::string, 3> outputVoltages{"5", "12", "15"};
    /// The air gap typed at step 7, as a share of the maximum step 6 shows.
    double gapShare = 0.8;
    int gapDigits = 3;
    /// Boxes typed with a text of their own after the entries of their step.
    struct Typed {
        int step;
        std::string box;
        std::string text;
    };
    std::vector<Typed> typed;
};

/// A standard core on a wire secondary, with a supply and three outputs.
inline Entries withSupplyAndOutputs() {
    Entries d;
    d.supply = "15";
    d.outputs = 3;
    return d;
}

/// A custom core of 99999 mm³ with a foil secondary.
inline Entries customFoil() {
    Entries d;
    d.family.clear();
    d.custom = {"99999", "650", "640", "45", "20", "180", "50"};
    d.foil = true;
    d.iec = true;
    return d;
}

class WindowTyping {
public:
    WindowTyping(FlybackWindow& window, kelmora::test::RecordingMessages& messages)
        : w_(window), messages_(messages) {}

    /// Types `d` from step 1 (after "&Re-enter data" when the wizard is past
    /// it) to the result sheet; `seen(step)` runs when the frame of each step
    /// is filled, before its "&Continue". Returns the first message ("" when
    /// the sheet came up without one).
    QString run(const Entries& d, const std::function<void(int step)>& seen = {}) {
        const std::size_t before = messages_.shown.size();
        if (w_.wizard().DesignStep() != 1)
            click("Reenter_button");
        const auto stop = [&] {
            return messages_.shown.size() > before ? messages_.shown[before].text : QString();
        };
        for (int step = 1; step <= 7; ++step) {
            fill(d, step);
            if (!stop().isEmpty())
                return stop();
            if (seen)
                seen(step);
            click("Continue_button");
            if (!stop().isEmpty())
                return stop();
            if (w_.wizard().DesignStep() != std::min(step + 1, 7))
                return QStringLiteral("step %1 did not continue").arg(step);
        }
        return w_.resultSheet() ? QString() : QStringLiteral("no result sheet");
    }

    /// Types `text` over the box's text, key by key.
    void type(const char* name, const std::string& text) {
        QWidget* control = w_.findChild<QWidget*>(QString::fromLatin1(name));
        QLineEdit* box = qobject_cast<QLineEdit*>(control);
        if (auto* list = qobject_cast<QComboBox*>(control))
            box = list->lineEdit();
        if (!box)
            qFatal("no box %s", name);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, QString::fromStdString(text));
    }

private:
    template <typename T> T* child(const char* name) const {
        T* found = w_.findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    void click(const char* button) {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }
    void choose(const char* name, const std::string& item) {
        auto* list = child<QComboBox>(name);
        const int i = list->findText(QString::fromStdString(item));
        if (i < 0)
            qFatal("%s offers no %s", name, item.c_str());
        if (list->currentIndex() != i) {
            list->setCurrentIndex(i);
            emit list->activated(i);
        }
    }
    /// Clicks the option or check box (on its round or square) unless it is set.
    void set(const char* name, bool on = true) {
        auto* button = child<QAbstractButton>(name);
        if (button->isChecked() != on)
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    const FlybackDesignState& state() const { return w_.wizard().design().state(); }
    std::string text(const char* name) const { return w_.wizard().form().text(name); }

    /// The widest entry of a wire list not above `most` ("" when none is).
    std::string widestWire(const char* list, double most) const {
        std::string best;
        double width = 0;
        for (const std::string& item : w_.wizard().form().items(list))
            if (const double d = Val(item); d <= most && d > width) {
                width = d;
                best = item;
            }
        return best;
    }
    static std::string decimals(double x, int digits) {
        return QString::number(x, 'f', digits).toStdString();
    }
    static std::string floorDecimals(double x, int digits) {
        const double scale = std::pow(10.0, digits);
        return decimals(std::floor(x * scale) / scale, digits);
    }

    void fill(const Entries& d, int step) {
        entries(d, step);
        for (const Entries::Typed& t : d.typed)
            if (t.step == step)
                type(t.box.c_str(), t.text);
    }

    void entries(const Entries& d, int step) {
        switch (step) {
        case 1:
            set(d.family.empty() ? "Custom_option" : "Existing_option");
            set(d.iec ? "IEC_option" : "Full_option");
            set(d.foil ? "foil_option" : "wire_option");
            set(d.split ? "Split_option" : "Simple_option");
            choose("Ferite_combo", d.grade);
            if (d.family.empty()) {
                for (int i = 0; i < 7; ++i)
                    type(("CustomInput_text_" + std::to_string(i)).c_str(),
                         d.custom[static_cast<std::size_t>(i)]);
            } else {
                choose("Corefamily_combo", d.family);
                auto* sizes = child<QListWidget>("Coretype_list");
                const auto found =
                    sizes->findItems(QString::fromStdString(d.size), Qt::MatchExactly);
                if (found.isEmpty())
                    qFatal("no size %s", d.size.c_str());
                sizes->setCurrentItem(found.first());
            }
            for (int i = 0; i < 9; ++i)
                type(("input_text_" + std::to_string(i)).c_str(),
                     d.inputs[static_cast<std::size_t>(i)]);
            break;
        case 2:
            type("Flux_text", decimals(state().Bpeakopt * d.fluxShare, d.fluxDigits));
            type("Interleaving_text", d.interleaving);
            type("Screen_text", d.screen);
            break;
        case 3: {
            // More turns while the secondary would get none; more layers
            // while no wire of the list fits.
            for (int n = 0; n < 12 && Val(text("secondaryWinding_label")) < 1; ++n)
                type("PrimWindings_text",
                     std::to_string(2 *
                                    std::max(1, static_cast<int>(Val(text("PrimWindings_text"))))));
            for (int layers = 1; layers <= 64; ++layers) {
                type("PrimLayers_text", std::to_string(layers));
                if (state().PrimMaxdiam >= 0.1)
                    break;
            }
            break;
        }
        case 4:
            if (!d.foil)
                for (int n = 0; n < 64 && state().SecMaxdiam < 0.1; ++n)
                    type("SecLayer_text",
                         std::to_string(static_cast<int>(Val(text("SecLayer_text")) + 1)));
            break;
        case 5: {
            // Layers enough for a wire of some 0.15 mm at the turns per volt
            // the flux gives (the user counts the turns).
            const double perVolt =
                1e6 / (Val(text("input_text_0")) * state().Acp * std::max(state().Bpeakused, 1.0));
            const double vodrop = Val(text("input_text_3"));
            const auto layers = [&](double turns) {
                return std::to_string(
                    std::max(1, static_cast<int>(std::ceil(0.2 * turns / state().bw))));
            };
            set("RequiredSupply_check", !d.supply.empty());
            if (!d.supply.empty()) {
                type("Supply_text", d.supply);
                type("SupplyNrOfLayers_text",
                     layers((std::abs(Val(d.supply)) + vodrop) * perVolt + 1));
            }
            set("RequiredOutputs_check", d.outputs > 0);
            if (d.outputs > 0) {
                choose("NrOfOutputs_combo", std::to_string(d.outputs));
                double turns = 1;
                for (int i = 0; i < d.outputs; ++i) {
                    const std::string& v = d.outputVoltages[static_cast<std::size_t>(i)];
                    type(("Output_text_" + std::to_string(i)).c_str(), v);
                    turns += (std::abs(Val(v)) + vodrop) * perVolt + 1;
                }
                type("OutputNrOfLayers_text", layers(turns));
            }
            break;
        }
        case 6: {
            type("PrimaryWireDiameter_combo",
                 widestWire("PrimaryWireDiameter_combo", state().PrimMaxdiam));
            if (d.foil) {
                // Thin enough for the height the primary leaves.
                const double i = Val(text("Interleaving_text"));
                const double c = d.split ? 2 : 1;
                const double hp =
                    (1.09 * std::pow(Val(text("PrimaryWireDiameter_combo")), 0.93) + i) *
                    Val(text("PrimLayers_text")) * c;
                const double n2 = Val(text("secondaryWinding_label"));
                const double room = std::floor(state().hw - hp) / n2 - i;
                type("foil_text", floorDecimals(std::min(state().SecOptdiam, 0.9 * room), 4));
            } else {
                type("WireDiameter_combo_1",
                     widestWire("WireDiameter_combo_1", state().SecMaxdiam));
            }
            if (!d.supply.empty())
                type("WireDiameter_combo_2",
                     widestWire("WireDiameter_combo_2", state().SupplyMaxdiam));
            if (d.outputs > 0)
                type("WireDiameter_combo_3",
                     widestWire("WireDiameter_combo_3", state().AuxMaxdiam));
            break;
        }
        default:
            type("Airgap_text", floorDecimals(state().AirgapMax * d.gapShare, d.gapDigits));
            break;
        }
    }

    FlybackWindow& w_;
    kelmora::test::RecordingMessages& messages_;
};

} // namespace kelmora::flyback::test
