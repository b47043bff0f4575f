#pragma once

#include "board/elements/element_resistible_abstract.h"

namespace quillo {

/// Gives a unit of its goal for every hit, and stays for good.
class ElementBlockerDjembeDrum final : public ElementResistibleAbstract {
public:
    explicit ElementBlockerDjembeDrum(Board& owner)
        : ElementResistibleAbstract(owner, ElementType::BLOCKER_DJEMBE_DRUM, 0) {}

private:
    bool canClear() const override { return false; }
    void resist(IElement*) override {
        if (!throwIntoGoal()) SetActionComplete();
    }
};

/// Gives a gem for every second hit, and stays for good.
class ElementChest final : public ElementResistibleAbstract {
public:
    static constexpr int MAX_CHARGE = 1;

    explicit ElementChest(Board& owner) : ElementResistibleAbstract(owner, ElementType::CHEST, MAX_CHARGE) {}

private:
    bool canClear() const override { return false; }
    void resist(IElement* activator) override {
        if (GetCharge() > 0) return ElementResistibleAbstract::resist(activator);
        SetCharge(MAX_CHARGE);
        throwIntoGoal();
    }
};

/// Gives a unit of its goal for every hit, and is itself the last.
class ElementDispenserAbstract : public ElementResistibleAbstract {
protected:
    using ElementResistibleAbstract::ElementResistibleAbstract;

private:
    void resist(IElement* activator) final {
        const bool stays = GetCharge() > 0;
        ElementResistibleAbstract::resist(activator);
        if (stays) throwIntoGoal();
    }
};

/// Covers four cells and holds six fruits.
class ElementFruitPlate final : public ElementDispenserAbstract {
public:
    static constexpr int MAX_FRUITS = 6;
    static constexpr int MAX_CHARGE = MAX_FRUITS - 1;

    explicit ElementFruitPlate(Board& owner) : ElementDispenserAbstract(owner, ElementType::FRUIT_PLATE, MAX_CHARGE) {}

    ElementSize Size() const override { return ElementSize::Double; }
};

/// Falls with the pieces and holds three fireflies.
class ElementFireflyJar final : public ElementDispenserAbstract {
public:
    static constexpr int MAX_FLIES = 3;
    static constexpr int MAX_CHARGE = MAX_FLIES - 1;
    static constexpr GoalDescriptor fireflyDescriptor{ElementType::FIREFLY};

    explicit ElementFireflyJar(Board& owner) : ElementDispenserAbstract(owner, ElementType::FIREFLY_JAR, MAX_CHARGE) {}

    bool IsMovable() const override { return true; }
    GoalDescriptor goalDescriptor() const override { return fireflyDescriptor; }
    int GetFireflyCount() const { return GetCharge() + 1; }
};

}  // namespace quillo
