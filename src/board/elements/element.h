#pragma once

#include <cstdint>
#include <vector>

#include "board/element_data.h"
#include "board/elements/element_interfaces.h"
#include "board/elements/hit_sender.h"

namespace quillo {

class ElementActivity;

/// The mark that a level file may put on an element for the tutorial.
enum class TutorialType { NONE, HIGHLIGHT, SWIPE };

enum class EState { NONE, CLEARING };

/// Anything that stands on the board, as the rest of the game sees it.
///
/// An element is active while a view animates it and passive otherwise. It belongs to its pool, which hands it out
/// again under a new token once it has been deleted, though never before the next Grid::HitAllMatches. So a pointer is
/// safe for the length of a call, whatever views report meanwhile; code that waits keeps the token.
class IElement {
public:
    IElement(const IElement&) = delete;
    IElement& operator=(const IElement&) = delete;
    virtual ~IElement() = default;

    Token token() const { return life.token; }
    ElementType Type() const { return type; }
    virtual ElementSize Size() const { return ElementSize::One; }
    virtual ElementLayer LayerDefault() const { return ElementLayer::TOP; }
    virtual GoalDescriptor goalDescriptor() const { return {type}; }
    virtual ElementData toElementData() const = 0;

    /// Whether it falls, rolls and may be swapped.
    virtual bool IsMovable() const { return false; }
    virtual bool IsShuffling() const { return true; }

    // Each of these is null for a kind without the capability.
    virtual IBoostable* asBoostable() { return nullptr; }
    virtual IElementColorable* asColorable() { return nullptr; }
    virtual IElementResistible* asResistible() { return nullptr; }
    virtual IElementMatchable* asMatchable() { return nullptr; }
    virtual IElementCageable* asCageable() { return nullptr; }

    CellHolder Holder() const { return life.holder; }
    CellRC RC() const { return life.holder.rc; }
    ElementLayer Layer() const { return life.holder.layer; }
    /// Its holder, or the last one it had.
    CellHolder LastHolder() const { return life.lastHolder; }
    /// Only the grid calls this. Gives whether the holder is valid.
    virtual bool SetCellHolder(CellHolder holder) = 0;

    /// Strikes an element that the caller has made active. One that ignores the hit turns passive at once.
    virtual void hit(const HitSender& sender) = 0;
    /// Collects it into its goal and makes it active; it is deleted when it next turns passive. Unless `visible`, no
    /// view is told, and the caller sees to it that a report comes.
    virtual void clear(bool visible) = 0;
    /// Has it deleted, uncounted, when it next turns passive.
    virtual void Discard() = 0;
    /// Only Grid::DeleteElement calls this.
    virtual void OnRemoveComplete() = 0;
    /// Tells the view that the snapshot has changed.
    virtual void CompleteChange() = 0;

    virtual void SetElementActive() = 0;
    /// Turns passive.
    virtual void SetActionComplete() = 0;
    bool IsActive() const { return life.isActive; }
    bool IsPassive() const { return !life.isActive; }
    /// When it last turned passive, on a counter that only grows; 0 for never.
    std::uint64_t Inactivated() const { return life.inactivated; }
    /// Whether it is on its way out.
    bool InState() const { return life.state != EState::NONE; }
    /// Whether it has been deleted and waits in its pool, deaf to everything.
    bool IsPooled() const { return life.isPooled; }

    bool HasActivity() const { return life.activity != nullptr; }
    ElementActivity* GetActivity() const { return life.activity; }
    void SetActivity(ElementActivity* activity) { life.activity = activity; }

    /// The bubble around a piece.
    IElement* GetContainer() const { return life.container; }
    virtual void SetContainer(IElement* container) = 0;

    bool GetBean() const { return life.hasBean; }
    void SetBean(bool value) { life.hasBean = value; }

    bool IsFlyerTarget() const { return life.isFlyerTarget; }
    virtual void SetFlyerTarget(bool value) = 0;

    /// Whether a spreader's element is on its way to replace it. That ends when it turns passive.
    bool IsReserved() const { return life.isReserved; }
    void Reserve() { life.isReserved = true; }

    TutorialType tutorialType() const { return life.tutorialType; }
    void setTutorialType(TutorialType value) { life.tutorialType = value; }

protected:
    explicit IElement(ElementType elementType) : type(elementType) {}

    /// What starts afresh each time the pool hands the element out.
    struct Life {
        Token token;
        CellHolder holder = CellHolder::Undefined;
        CellHolder lastHolder = CellHolder::Undefined;
        std::uint64_t inactivated = 0;
        ElementActivity* activity = nullptr;
        IElement* container = nullptr;
        EState state = EState::NONE;
        TutorialType tutorialType = TutorialType::NONE;
        bool isActive = false;
        bool isPooled = false;
        bool isFlyerTarget = false;
        bool isReserved = false;
        bool hasBean = false;
    } life;

private:
    ElementType type;
};

using ElementList = std::vector<IElement*>;

}  // namespace quillo
