#pragma once

#include <vector>

#include "board/board_ports.h"
#include "core/token.h"
#include "engine/inject/pool.h"
#include "engine/inject/view.h"
#include "engine/resources/template.h"

namespace quillo {

namespace engine {
class Label;
}

class Board;
class ElementViewAbstract;
class GridView;

/// Puts coupons on plain pieces while a bonus room is open, and counts those that the player clears. Otherwise it
/// hides.
///
/// Template fields: `gridView`, `beanTemplate` (the coupon that flies), `amountView` (optional) and `amountTray`
/// (optional: the box behind the label, shown only while the label holds a number, so that no empty box shows).
class QuilloBonusRoomBeanCounter final : public engine::View, public BeanCounterInterface {
public:
    static constexpr int INITIAL_MIN_BEANS = 5;
    static constexpr int INITIAL_MAX_BEANS = 8;
    static constexpr float BEAN_PROBABILITY = 0.2f;
    static constexpr int BEAN_CONCURRENT_LIMIT = 10;
    static constexpr int MAX_BEANS = 50;

    /// None outside the match scene.
    static inline engine::Handle<QuilloBonusRoomBeanCounter> instance;

    void describe(engine::Fields& fields) override;
    void inject(engine::Injector& injector) override;

    void PushBeans(Grid& grid) override;
    bool TryPushBean(IElement& element) override;
    void CollectBean(IElement& element) override;
    /// Counts the coupon that the view shows, if any, and flies it to the counter.
    void AnimateBeanCollecting(ElementViewAbstract& view);

    /// What a win would pay now. It includes the coupons in flight, which the label does not.
    int GetAmount() const { return collectedBeans; }

private:
    void onCreate() override;
    void onDestroy() override;
    bool PushBean(IElement& element);
    void AnimateTaking();
    void UpdateAmountView();

    Board* board = nullptr;
    engine::Handle<GridView> gridView;
    engine::Handle<engine::Label> amountView;
    engine::Handle<engine::Node> amountTray;
    engine::TemplateRef beanTemplate;
    engine::Pool<engine::Handle<engine::Node>> beanPool;

    bool bonusRoomIsEnabled = false;  ///< for the whole level, even if the room ends meanwhile
    std::vector<Token> beanElements;  ///< the pieces that carry a coupon
    int beanCount = 0;                ///< placed in this level
    int collectedBeans = 0;
    int collectedBeansToShow = 0;
};

}  // namespace quillo
