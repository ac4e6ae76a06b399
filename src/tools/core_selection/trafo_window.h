#pragma once
// The window of tool 1, "Transformer core selection": the entries, the family
// boxes, the ferrite list, the result grid and the Go, graph and data-sheet
// buttons. The window reads its boxes into CoreSelectionInputs, runs the
// search over the shared catalogue and shows the ResultGrid; it is the one
// place that shows messages for these operations.

#include "shell/tool_window.h"
#include "tools/core_selection/core_selection_inputs.h"
#include "tools/core_selection/result_grid.h"
#include "tools/core_selection/trafo_graph_window.h"
#include "tools/core_selection/trafo_log_record.h"

#include <QPointer>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kelmora::coresel {

class ResultTable;

class TrafoWindow : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit TrafoWindow(QWidget* parent = nullptr);
    ~TrafoWindow() override;

    /// Defaults, the ferrite list from the catalogue, the type switch.
    void load() override;
    /// Restores the entries of an entry file and runs Go; a bad file changes
    /// nothing. Entries that Go refuses before it searches (a rule broken, as
    /// in a file saved before the first Go, or a number beyond a double) come
    /// back in the boxes with the message Go gives, shown once, no search and
    /// an empty list.
    shell::OpenedFile open(const QString& path) override;
    void save(const QString& path) override;
    void print() override;
    void printGraph() override;

    /// The Go button: check, search, show; entries that break a rule show
    /// its message and empty the list.
    void go();
    /// The graph button.
    void showGraph();
    /// The data-sheet button.
    void showDatasheet();

    // Accessors the graph reads: the selected row and the frequency box.
    QString GetCurrentShape() const;
    QString GetCurrentCore() const;
    QString GetCurrentFerite() const;
    std::int64_t GetcurrentGap() const;     ///< µm
    std::int64_t ReadPthr() const;          ///< W (wider than 16 bits: large powers fit)
    std::int64_t ReadBmax() const;          ///< mT
    std::int64_t ReadBaseFrequency() const; ///< kHz
    int GetCurrentTransformerType() const;

    /// The entries as numbers, read from the boxes at this moment.
    CoreSelectionInputs currentInputs() const;
    /// The entries as texts and indexes (what the entry file stores).
    TrafoEntries currentEntries() const;

    bool inputsChanged() const { return inputsChanged_; }
    /// The entries of the last Go whose search went through: while
    /// inputsChanged() is false the boxes hold exactly these.
    const TrafoEntries& searchedEntries() const { return searched_; }
    const ResultGrid& grid() const { return grid_; }
    /// Grid row 1.. of the selection (row 0 is the header row).
    int currentRow() const { return currentRow_; }
    void setCurrentRow(int row);
    TrafoGraphWindow* graphWindow() const { return graph_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void holdWidestTexts();
    void breakTallButtonCaptions();
    void markChanged() { inputsChanged_ = true; }
    void typeChanged();
    void focusNextInChain(QWidget* from);
    void refreshTable();
    /// Every column as wide as its widest cell and its heading.
    void fitColumns();
    void applyEntries(const TrafoEntries& entries);
    /// The list back to its headers and one empty row.
    void clearResults();
    QString cellText(int column) const;

    QLineEdit* power_ = nullptr;
    QLineEdit* maxPower_ = nullptr;
    QLineEdit* frequency_ = nullptr;
    QLineEdit* temperature_ = nullptr;
    QLineEdit* tempRise_ = nullptr;
    QLineEdit* creepage_ = nullptr;
    QLineEdit* copperFill_ = nullptr;
    QLineEdit* duty_ = nullptr;
    QLineEdit* airgap_ = nullptr;
    QComboBox* type_ = nullptr;
    QListWidget* ferites_ = nullptr;
    QLabel* airgapUnit_ = nullptr;
    std::array<QCheckBox*, kFamilyCount> families_{};
    ResultTable* table_ = nullptr;
    QPushButton* goButton_ = nullptr;
    QPushButton* graphButton_ = nullptr;
    QPushButton* datasheetButton_ = nullptr;

    ResultGrid grid_;
    ResultGrid spareGrid_; ///< the grid a search fills before it is shown
    int currentRow_ = 1;
    bool inputsChanged_ = true;
    TrafoEntries searched_;
    QPointer<TrafoGraphWindow> graph_;
};

} // namespace kelmora::coresel
