/*
 * Checks small helpers: curve points, angles and areas, pointer tests, object pools, prefab copies
 * and singletons. The geometry tests compare plain functions with known answers. The others build
 * JSON scenes through the core fixture, and run frames before they look at a pool or at a
 * singleton that should be gone.
 */
#include "core/util/object_pool_manager.h"
#include "core/util/resource_instance_provider.h"
#include "core/util/singleton.h"
#include "core/util/utils.h"
#include "core/util/vosk_util.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/core/core_test.h"

namespace quillo {
namespace {

using UtilTest = CoreTest;

TEST(BezierTest, TheGeneralCurveAgreesWithTheClosedForms) {
    const std::array<Vec2, 4> p{{{0, 0}, {4, 8}, {10, -2}, {3, 3}}};
    const std::span points(p);
    EXPECT_LT(engine::distance(Utils::CalculateHigherOrderBezierPoint(points.first(3), 0.3f),
                               Utils::CalculateQuadraticBezierPoint(p[0], p[1], p[2], 0.3f)),
              1e-5);
    EXPECT_LT(engine::distance(Utils::CalculateHigherOrderBezierPoint(points, 0.3f),
                               Utils::CalculateCubicBezierPoint(p[0], p[1], p[2], p[3], 0.3f)),
              1e-5);
    // A lone point makes no curve: the answer is the zero vector, not the point (3, 3).
    EXPECT_EQ(Utils::CalculateHigherOrderBezierPoint(points.last(1), 0.3f), Vec2(0));
}

TEST(VoskUtilTest, GeometryKeepsItsSigns) {
    EXPECT_NEAR(VoskUtil::SignedAngle({1, 0}, {1, -1}), -45, 1e-3);
    EXPECT_NEAR(VoskUtil::SignedAngle({1, 0}, {-1, 0}), 180, 1e-3);
    EXPECT_EQ(VoskUtil::SignedAngle({0, 0}, {1, 0}), 0);
    // Measured from the up axis: (1, 1) lies 45 degrees from it and (1, -1) lies 135.
    EXPECT_NEAR(VoskUtil::VisualRotationAngleUpAxis({1, 1}), 45, 1e-3);
    EXPECT_NEAR(VoskUtil::VisualRotationAngleUpAxis({1, -1}), -135, 1e-3);
    // A 2 x 3 rectangle listed counterclockwise, with y upwards, has a negative area.
    EXPECT_EQ(VoskUtil::SignedArea(std::vector<Vec2>{{0, 0}, {2, 0}, {2, 3}, {0, 3}}), -6);
    EXPECT_EQ(VoskUtil::ToLayer(1 << 8), 8);
    // A mask becomes the index of its bit, as 1 << 8 gives 8; with no bit set the result is 31.
    EXPECT_EQ(VoskUtil::ToLayer(0), 31);
}

TEST_F(UtilTest, HelpersPassOverMissingTargets) {
    engine::Node& node = build(R"({"Image": {}})");
    VoskUtil::Hide(std::vector<engine::Handle<engine::Node>>{nullptr, &node});
    EXPECT_FALSE(node.activeSelf());
    VoskUtil::Show(engine::Handle(node.get<engine::Image>()));
    // The node has no Label, so ChangeText gets a null target and must pass over it.
    VoskUtil::ChangeText(node.get<engine::Label>(), 5);
    EXPECT_TRUE(node.activeSelf());
}

TEST_F(UtilTest, ThePointerFindsAShroudUnderOtherGraphics) {
    build(R"({"children": [{"tag": "Shroud", "size": [2, 2], "Image": {}}, {"size": [6, 6], "Image": {}}]})");
    // The shroud spans -1 to 1 and the larger image -3 to 3. At 0 the shroud must be found beneath
    // the image, at 2 the image alone is hit, and at 5 nothing is.
    for (const auto& [x, overUI, overShroud] : {std::tuple{0, true, true}, {2, true, false}, {5, false, false}}) {
        tap({x, 0});
        EXPECT_EQ(Utils::IsPointerOverUI(), overUI) << x;
        EXPECT_EQ(Utils::IsPointerOverShroud(), overShroud) << x;
    }
}

TEST_F(UtilTest, PoolsHandOutTheirObjectsInRotation) {
    files.write("prefab/spark.json", "{}");
    build(R"({"ObjectPoolManager": {"pools": [{"tag": "spark", "prefab": "prefab/spark", "size": 2}]}})");
    frames();
    ObjectPoolManager& pools = *ObjectPoolManager::instance;
    engine::Node* first = pools.SpawnFromPool("spark", {1, 2});
    EXPECT_NE(pools.SpawnFromPool("spark", {1, 2}), first);
    pools.Recycle(*first);
    EXPECT_FALSE(first->activeSelf());
    // With size 2 the third spawn comes round to the first object, and has to switch it on again
    // and move it.
    EXPECT_EQ(pools.SpawnFromPool("spark", {3, 4}), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->worldPosition(), Vec2(3, 4));

    EXPECT_EQ(pools.SpawnFromPool("smoke", {}), nullptr);
    EXPECT_TRUE(logged.contains("Pool with tag smoke doesn't exist."));
}

TEST_F(UtilTest, AProviderCopiesItsTemplateWhileItIsLoaded) {
    files.write("prefab/tile.json", R"({"Image": {}})");
    engine::Node& parent = build("{}");
    ResourceInstanceProvider provider("tile");
    provider.setParent(&parent);
    // Copies can be had only between init and Clean; outside that span the answer is null.
    EXPECT_EQ(provider.GetInstance(), nullptr);
    provider.init();
    EXPECT_EQ(provider.GetInstance<engine::Image>()->node().parent(), &parent);
    EXPECT_THROW(provider.GetInstance<engine::Label>(), engine::LoadError);
    provider.Clean();
    EXPECT_EQ(provider.GetInstance(), nullptr);
}

TEST_F(UtilTest, ASecondSingletonDestroysItself) {
    struct Service final : Singleton<Service> {};
    const engine::Handle first(&build("{}").add<Service>());
    const engine::Handle second(&build("{}").add<Service>());
    // The second copy has gone once frames have run. A handle can show this, where a plain pointer
    // would dangle.
    frames();
    EXPECT_EQ(Service::Instance(), first.get());
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace quillo
