#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/pose.h"

namespace quillo::engine {

/// Plays keyframed animations on the nodes of its template, one at a time, while it is live.
///
/// Template fields: `animations`, `animation` (played whenever the component is enabled), `loop`.
class NodeAnimation final : public Component {
public:
    /// Shows its first moment at once. An animation that the template lacks is logged, and counts as finished.
    void play(std::string_view animation, bool loop = false);
    /// Plays the one named by the field `animation`, or else the first.
    void play();
    /// Leaves the nodes as they are.
    void stop() { playing_ = nullptr; }
    bool isPlaying() const { return playing_ != nullptr; }

    void describe(Fields& fields) override;

private:
    struct Channel {
        Handle<Node> node;
        PoseKeys keys;
        Pose rest;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Channel> channels;
    };

    static Animation read(const std::string& name, const Value& value);
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void show() const;

    std::vector<Animation> animations_;
    std::string initial_;
    bool initialLoops_ = false;
    const Animation* playing_ = nullptr;
    bool loops_ = false;
    float time_ = 0;
};

}  // namespace quillo::engine
