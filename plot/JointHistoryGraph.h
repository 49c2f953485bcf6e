#pragma once
// The joint history graph of the Plot window's joint views: the x, y and z components of
// the picked joint's displacements or reactions against time (a time-history case) or
// against the construction steps, drawn by the x-y graph. The values are read once per
// joint, kind and case, kept, and drawn again from memory until one of them changes or
// the results change.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/files/Colour.h"
#include "core/settings/IntRect.h"
#include "mechanics/results/ResultKey.h"
#include "plot/graph/Graph.h"

namespace bw {

class TColourSettings;
class TDrawTarget;
class TResultsFile;

namespace JointHistoryKind {
constexpr int None = 0;
constexpr int TimeHistoryDisplacements = 1;
constexpr int TimeHistoryReactions = 2;
constexpr int StepDisplacements = 3;
constexpr int StepReactions = 4;
}  // namespace JointHistoryKind

// Where the values come from, as the document holds them.
struct TJointHistorySources {
    const TResultsFile* timeHistory = nullptr;  // kinds 1 and 2
    ResultKey shownKey;                         // kinds 1 and 2 need a time-history key
    std::string stepsPath;                      // the step results file, kinds 3 and 4
    int stepCount = 0;
    int jointCount = 0;
    int memberCount = 0;
    // The window's background, entry 2; none: the context's background stays.
    const TColourSettings* colours = nullptr;
};

class TJointHistoryGraph {
public:
    TJointHistoryGraph();
    ~TJointHistoryGraph();
    TJointHistoryGraph(const TJointHistoryGraph&) = delete;
    TJointHistoryGraph& operator=(const TJointHistoryGraph&) = delete;

    // A new graph in the rectangle, drawing through the context (which must outlive it),
    // with the series dx, dy, dz in red, blue and green.
    void Create(TDrawTarget& context, const TIntRect& rect);
    void Destroy();
    // The next Draw reads the values again: results were discarded or new.
    void ResetCache();

    // The graph exists, the kind is 1..4, the joint positive and the index positive; for
    // kinds 1 and 2 the shown key is a time-history key and the file holds case `index`.
    bool IsAvailable(int kind, int joint, int index, const TJointHistorySources& sources) const;
    // Reads the values when kind, joint or index differ from those read last, then draws
    // the graph through the context, which must be drawing (a graph is created on it
    // first when there is none). Nothing when not available. `index`: the time-history
    // case for kinds 1 and 2, the shown case for kinds 3 and 4.
    void Draw(TDrawTarget& context, int kind, int joint, int index, const TIntRect& rect,
              const TJointHistorySources& sources);

    // The plot window's layout and mouse, on the window's context: forwarded to the graph
    // once a Draw read its values (the pointer's shape whenever a graph exists). The
    // graph works through the context handed last, so each call names it.
    void SetRect(TDrawTarget& context, const TIntRect& rect);
    // True when the press dragged the value cursor (the button is up again then).
    bool MouseDown(TDrawTarget& context, int x, int y);
    void MouseMove(TDrawTarget& context);

    const TGraph* Graph() const { return graph_.get(); }
    TGraph* Graph() { return graph_.get(); }
    int CachedKind() const { return kind_; }
    int PointCount() const { return static_cast<int>(points_.size()); }

private:
    class TSource : public TGraphDataSource {
    public:
        explicit TSource(const TJointHistoryGraph& owner) : owner_(owner) {}
        void GetPoint(int series, int index, double& x, double& y) const override;

    private:
        const TJointHistoryGraph& owner_;
    };

    bool HasCachedValues() const { return graph_ && kind_ != JointHistoryKind::None; }
    void Read(const TJointHistorySources& sources);

    TSource source_{*this};
    std::unique_ptr<TGraph> graph_;
    std::vector<std::array<double, 3>> points_;
    double xStep_ = 0.0;
    int kind_ = JointHistoryKind::None;
    int joint_ = 0;
    int index_ = 0;
};

}  // namespace bw
