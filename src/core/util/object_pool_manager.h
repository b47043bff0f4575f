#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/resources/template.h"
#include "engine/scene/component.h"

namespace quillo {

/// For a component on a pooled object that wants to know each time it is handed out.
class IPooledObject {
public:
    virtual ~IPooledObject() = default;
    virtual void OnObjectSpawn() = 0;
};

/// Holds ready-made effect objects by tag and hands them out in rotation, whether or not their last use has ended.
/// Template field: `pools`, a list of `{"tag", "prefab", "size"}`.
class ObjectPoolManager final : public engine::Component {
public:
    static constexpr const char* strTagPsRainbowBeam = "ps-rainbow-beam";
    static constexpr const char* strTagPsRainbowHit = "ps-rainbow-hit";
    static constexpr const char* strTagPsRainbowGlow = "ps-rainbow-glow";

    /// The scene's manager, if it has one.
    static inline engine::Handle<ObjectPoolManager> instance;

    void describe(engine::Fields& fields) override;

    /// The pool's next object, active and at a world position. None, with a warning, for an unknown tag.
    engine::Node* SpawnFromPool(std::string_view tag, Vec2 position);

    /// Puts an object out of sight. It keeps its turn in its pool.
    void Recycle(engine::Node& object);

private:
    struct Pool {
        void describe(engine::Fields& fields);

        std::string tag;
        engine::TemplateRef prefab;
        int size = 1;
        std::vector<engine::Handle<engine::Node>> objects;
        std::size_t next = 0;
    };

    void onCreate() override { instance = this; }
    void onStart() override;
    void onDestroy() override;
    engine::Node& makeObject(const Pool& pool);

    std::vector<Pool> pools;
};

}  // namespace quillo
