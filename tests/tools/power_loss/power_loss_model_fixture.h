#pragma once
// The power loss window's state without widgets, as the model tests drive it:
// a host that shows the waveform entry and lets a test type into it, and a
// fixture over a fresh fixture catalogue with short hands for a sine and a
// custom Draw.
#include "fixture_catalogue.h"
#include "recording_services.h"
#include "tools/power_loss/power_loss_model.h"

#include "catalogue/records.h"
#include "models/update_fit_exponents.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace kelmora::power_loss {

inline const QString kComplete = QStringLiteral("You have entered a complete cycle.");
inline const QString kHeader = QStringLiteral("Power loss calculation").leftJustified(40, ' ');

// The window: it shows the waveform entry and lets the test type into it.
class TestHost : public PowerLossHost {
public:
    explicit TestHost(PowerLossModel& m) : model(m) {}
    void showWaveEntry() override {
        ++entriesShown;
        entry = std::make_unique<WaveEntryModel>(model);
        entry->onEnded = [this] { model.waveEntryEnded(); };
        entry->activate();
        if (typeWave)
            typeWave(*entry);
    }
    void pictureChanged() override { ++repaints; }
    PowerLossModel& model;
    std::unique_ptr<WaveEntryModel> entry;
    std::function<void(WaveEntryModel&)> typeWave;
    int entriesShown = 0;
    int repaints = 0;
};

inline void type(WaveEntryModel& e, WaveBox box, const char* text) {
    e.setText(box, QString::fromUtf8(text));
    e.enter(box);
}

// 0 -> 200 -> 0 mT over 10 µs.
inline void typeTriangle(WaveEntryModel& e) {
    type(e, WaveBox::period(), "10");
    type(e, WaveBox::flux(0), "0");
    type(e, WaveBox::time(0), ".5");
    type(e, WaveBox::flux(1), "200");
    type(e, WaveBox::time(1), "1");
    type(e, WaveBox::flux(2), "0");
}

class PowerLossModelTest : public ::testing::Test {
protected:
    PowerLossModelTest() { model.setHost(&host); }
    void SetUp() override { open({}); }
    void TearDown() override { catalogue::installShared(nullptr); }

    // Loads the window from a fresh fixture catalogue.
    void open(test::FixtureOptions options) {
        catalogue::installShared(nullptr);
        dirs.push_back(std::make_unique<QTemporaryDir>());
        catalogue::installShared(test::OpenPowerLossCatalogue(*dirs.back(), options));
        model.load();
        services.messages.clear();
    }
    void choose(const char* grade) { model.setGradeIndex(model.grades().indexOf(grade)); }
    void sine(const char* grade, const char* f, const char* ac, const char* dc) {
        choose(grade);
        model.chooseWaveform(Waveform::Sine);
        model.frequencyText = f;
        model.acFluxText = ac;
        model.dcFluxText = dc;
        model.draw();
    }
    void custom(const char* grade, std::function<void(WaveEntryModel&)> typing) {
        choose(grade);
        model.chooseWaveform(Waveform::Custom);
        host.typeWave = std::move(typing);
        model.draw();
    }
    // The HK41 row as the file holds it.
    models::LossFit storedHk41() {
        auto reopened = catalogue::Catalogue::open(catalogue::shared().path(), {});
        catalogue::RecordSet rows = reopened->openTable("Materials");
        EXPECT_TRUE(rows.findFirst("Matname", "HK41"));
        return models::LossFitOf(catalogue::readMaterial(rows));
    }
    QStringList messages() const { return services.messages.texts(); }
    const LossGraph& slot(int i) const {
        return model.graphs().graphs[static_cast<std::size_t>(i)];
    }
    double point(int i, int j) const {
        return model.graphs().curves[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    }

    kelmora::test::ScopedRecordingServices services;
    std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    PowerLossModel model;
    TestHost host{model};
};

} // namespace kelmora::power_loss
