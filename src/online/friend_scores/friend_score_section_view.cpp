/*
 * Shows one level's scores as a horizontal strip of cards and animates the player's rise to a new
 * rank. Each `Init` adds the characters first and stops if there are none, then adds the others
 * and sorts. After sorting, `friendScoreViews` is in rank order and matches the sibling order, so
 * index plus one is the rank; focusing and climbing rely on this. Scroll positions are fractions
 * of `scrollRange`, where 0 is the left end and 1 the right.
 */
#include "online/friend_scores/friend_score_section_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "engine/resources/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "online/friend_scores/friend_score_view.h"
#include "online/social/facebook_manager.h"
#include "platform/text.h"

namespace quillo {
namespace {

using engine::Ease;

// Paired by index with `botSprites`; the shorter of the two limits how many scores a level file
// may hold.
constexpr const char* characterNames[] = {"Rainbow",   "Charlie",   "Barry", "Kestrel", "Gunter",
                                          "Wise Head", "Pizza Boy", "Oscar", "Tails"};
constexpr const char* kDefaultPlayerName = "Lulu";
constexpr const char* kCardTemplate = "prefab/level-score-friend";

constexpr float kSlotWidth = 470;
constexpr float kMargin = 50;
constexpr float kContentHeight = 600;
constexpr float kViewportWidth = 1500;

// The climb: the card lifts, the strip scrolls under it, the card lands and the others make room.
constexpr float kLiftDelay = 0.5f;
constexpr float kLiftSeconds = 0.8f;
constexpr float kLiftScale = 1.2f;
constexpr float kLiftDegrees = 10;
constexpr float kScrollSeconds = 1.5f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kLockedSecondsWithoutClimb = 2;

// The x of a card's centre within the content, for an index from 0: index 0 gives 50 + 235 = 285,
// index 2 gives 50 + 1175 = 1225.
float slotCentre(int index) {
    return kMargin + (static_cast<float>(index) + 0.5f) * kSlotWidth;
}

float contentWidth(std::size_t cards) {
    return static_cast<float>(cards) * kSlotWidth + 2 * kMargin;
}

FriendScoreView& makeCard(engine::Node& parent) {
    return *engine::instantiate(kCardTemplate, &parent).get<FriendScoreView>();
}

// Starts both tweens but waits only for the rotation. They last equally long, so the scaling is
// covered too.
engine::Wait tilt(engine::Node& card, float scale, float degrees, Ease ease) {
    tween::scale(card, scale, kLiftSeconds).ease(ease);
    return tween::rotate(card, degrees, kLiftSeconds).ease(ease).completion();
}

/// Empty when the level has no such file, or a broken one.
std::vector<int> characterScores(int levelNumber, std::size_t mostScores) {
    const std::string file = fmt::format("Data/Scores/{}.txt", levelNumber);
    const auto text = engine::resources().read(file);
    if (!text) return {};
    std::vector<int> scores;
    for (const std::string_view field : engine::split(*text, ',')) {
        const auto score = platform::parseInt(field);
        // One unreadable or surplus field rejects the whole file, not just the rest of it. The
        // logged position counts from 1, so a bad second field is reported as score 2.
        if (!score || scores.size() == mostScores) {
            engine::log::error("{}: score {}: expected at most {} whole numbers", file, scores.size() + 1, mostScores);
            return {};
        }
        scores.push_back(*score);
    }
    return scores;
}

}  // namespace

void FriendScoreSectionView::inject(engine::Injector& injector) {
    injector(facebookManager);
}

void FriendScoreSectionView::describe(engine::Fields& fields) {
    fields.required("scrollRect", scrollRect);
    fields.required("gContent", gContent);
    fields.required("botSprites", botSprites);
}

void FriendScoreSectionView::Init(int levelNumber, int playerScore) {
    if (!addCharacters(levelNumber)) return;
    // Without a score the player gets no card, and there is nothing to focus on.
    if (playerScore > 0) addPlayer(playerScore);
    addFacebookFriends(levelNumber);
    SortFriends();
    if (playerScore > 0) FocusPlayerSelf();
}

int FriendScoreSectionView::Init(int levelNumber, int oldScore, int newScore) {
    if (!addCharacters(levelNumber)) return kNoRank;
    // Unlike the other `Init`, this adds the player even for an old score of 0, because `Animate`
    // needs a card to move.
    addPlayer(oldScore);
    addFacebookFriends(levelNumber);
    SortFriends();
    return Animate(oldScore, newScore);
}

bool FriendScoreSectionView::addCharacters(int levelNumber) {
    // The limit keeps `i` within both arrays in the loop below.
    const auto scores = characterScores(levelNumber, std::min(std::size(characterNames), botSprites.size()));
    for (std::size_t i = 0; i < scores.size(); ++i) AddFriend(characterNames[i], botSprites[i], scores[i], false);
    return !scores.empty();
}

void FriendScoreSectionView::addPlayer(int score) {
    const std::string& name = FacebookManager::fbname();
    const engine::SpriteRef& picture = facebookManager->GetProfilePicture();
    // `botSprites` cannot be empty here: both callers stop unless a character was added, and each
    // character needs a sprite.
    AddFriend(name.empty() ? kDefaultPlayerName : name, picture ? picture : botSprites.back(), score, true);
}

void FriendScoreSectionView::addFacebookFriends(int levelNumber) {
    for (const FacebookFriend& other : facebookManager->GetFacebookFriends()) {
        const int score = other.GetScore(levelNumber);
        if (score > 0) AddFriend(other.GetFacebookName(), other.GetProfilePicture(), score, false);
    }
}

void FriendScoreSectionView::AddFriend(std::string name, const engine::SpriteRef& avatar, int score, bool isSelf) {
    FriendScoreView& card = makeCard(*gContent);
    card.isSelf = isSelf;
    card.SetScore(static_cast<float>(std::max(score, 0)));
    card.SetAvatar(avatar);
    card.SetName(std::move(name));
    friendScoreViews.push_back(&card);
}

void FriendScoreSectionView::SortFriends() {
    gContent->setSize({contentWidth(friendScoreViews.size()), kContentHeight});
    // A stable sort keeps tied cards in the order they were added: characters, then the player,
    // then Facebook friends.
    std::stable_sort(friendScoreViews.begin(), friendScoreViews.end(),
                     [](const auto& a, const auto& b) { return a->GetScore() > b->GetScore(); });
    for (int i = 0; i < std::ssize(friendScoreViews); ++i) {
        friendScoreViews[i]->SetRank(i + 1);
        // The layout group places the cards by sibling order, so this has to come before
        // `arrange`.
        friendScoreViews[i]->node().setSiblingIndex(i);
    }
    if (auto* layout = gContent->get<engine::LayoutGroup>()) layout->arrange();
}

// The rank counts from 1 and is right only while the list is sorted; -1 means that the player has
// no card.
int FriendScoreSectionView::GetPlayerSelfRank() const {
    const auto own = std::ranges::find_if(friendScoreViews, [](const auto& card) { return card->isSelf; });
    return own == friendScoreViews.end() ? -1 : static_cast<int>(own - friendScoreViews.begin()) + 1;
}

void FriendScoreSectionView::FocusPlayerSelf() {
    // Two cards are 1040 wide and fit the 1500 viewport, which makes the range negative, so the
    // strip stays at its start.
    const float position = scrollRange() > 0 ? GetScrollPositionForRank(GetPlayerSelfRank()) : 0;
    // The first and last cards cannot be centred without showing space beyond the strip, so the
    // position stops at either end.
    SetScrollPosition(std::clamp(position, 0.0f, 1.0f));
}

float FriendScoreSectionView::scrollRange() const {
    return contentWidth(friendScoreViews.size()) - kViewportWidth;
}

// The position that centres a card in the viewport. With five cards the range is 2450 - 1500 =
// 950; rank 3 has its centre at 1225, giving (1225 - 750) / 950 = 0.5. Rank 1 gives about -0.49,
// which is left unclamped here.
float FriendScoreSectionView::GetScrollPositionForRank(int rank) const {
    return (slotCentre(rank - 1) - kViewportWidth / 2) / scrollRange();
}

float FriendScoreSectionView::ScrollPosition() const {
    return -gContent->anchoredPosition().x / scrollRange();
}

void FriendScoreSectionView::SetScrollPosition(float position) {
    // Movement left over from a drag would otherwise carry the strip away from the position set
    // here.
    scrollRect->stopMovement();
    // The content moves left as the position grows, hence the minus sign; `ScrollPosition`
    // reverses it.
    gContent->setAnchoredPosition({-position * scrollRange(), gContent->anchoredPosition().y});
}

int FriendScoreSectionView::Animate(int oldScore, int newScore) {
    const int rank = GetPlayerSelfRank();
    if (rank < 0) return kNoRank;
    // Only strictly higher scores stay ahead, so the player passes a tied card. Against 900 and
    // 700, a new score of 700 leaves one card ahead and gives rank 2.
    const auto staysAhead = [newScore](const auto& card) {
        return !card->isSelf && card->GetScore() > static_cast<float>(newScore);
    };
    const int targetRank = 1 + static_cast<int>(std::ranges::count_if(friendScoreViews, staysAhead));

    // Dragging would disturb the animation. Both branches switch it on again, after a fixed delay
    // or at the end of the climb.
    scrollRect->setEnabled(false);
    if (targetRank == rank) {
        FocusPlayerSelf();
        friendScoreViews[rank - 1]->AnimateScore(static_cast<float>(newScore));
        engine::after(*this, kLockedSecondsWithoutClimb, [this] { scrollRect->setEnabled(true); });
    } else {
        engine::startRoutine(*this, climb(friendScoreViews[rank - 1], targetRank, oldScore, newScore));
    }
    return targetRank;
}

engine::Routine FriendScoreSectionView::climb(engine::Handle<FriendScoreView> own, int targetRank, int oldScore,
                                              int newScore) {
    // Scrolls first, because the world position copied below depends on it. The position is not
    // clamped, so even an end card is centred: multiplying by the range again in
    // `SetScrollPosition` leaves x at 750 minus the slot's centre.
    SetScrollPosition(GetScrollPositionForRank(GetPlayerSelfRank()));
    // The copy hangs from this view's node and not from `gContent`, so the strip can scroll
    // beneath it.
    FriendScoreView& lifted = makeCard(node());
    lifted.CopyFrom(*own);
    lifted.node().setWorldPosition(own->node().worldPosition());
    own->Hide();

    co_await engine::seconds(kLiftDelay);
    co_await tilt(lifted.node(), kLiftScale, kLiftDegrees, Ease::OutBack);

    // The copy counts up from the old score in view, while the hidden original takes the new score
    // at once, ready to be shown.
    lifted.SetScore(static_cast<float>(std::max(oldScore, 0)));
    lifted.AnimateScore(static_cast<float>(newScore));
    own->SetScore(static_cast<float>(newScore));
    const auto scroll = [this](float position) { SetScrollPosition(position); };
    co_await tween::value(*this, ScrollPosition(), GetScrollPositionForRank(targetRank), kScrollSeconds, scroll)
        .ease(Ease::InOutCubic)
        .completion();
    co_await tilt(lifted.node(), 1, 0, Ease::InBack);

    // The copy shows the new rank just before the original appears in the target slot.
    lifted.SetRank(targetRank);
    slideCardsIntoPlace(*own, targetRank);
    // Waits as long as the slides take, then removes the copy and gives scrolling back.
    co_await engine::seconds(kSlideSeconds);
    lifted.node().destroy();
    scrollRect->setEnabled(true);
}

void FriendScoreSectionView::slideCardsIntoPlace(FriendScoreView& own, int targetRank) {
    // An active layout group could put the cards back in their slots and fight the tweens below.
    if (auto* layout = gContent->get<engine::LayoutGroup>()) layout->setEnabled(false);
    own.Show();
    // Moving one sibling shifts those between. Going from fourth to second makes the old second
    // and third the third and fourth.
    own.node().setSiblingIndex(targetRank - 1);
    // The player's card is put straight into its slot under the copy, so only the cards it passed
    // have a distance to slide.
    own.node().setLocalPosition({slotCentre(targetRank - 1), own.node().localPosition().y});
    SetScrollPosition(GetScrollPositionForRank(targetRank));

    // Puts the list back in rank order after the sibling change, so that index plus one is the
    // rank again.
    std::ranges::sort(friendScoreViews, {}, [](const auto& card) { return card->node().siblingIndex(); });
    for (const auto& card : friendScoreViews) {
        card->ResetRankAccordingToSiblingIndex();
        tween::moveLocalX(card->node(), slotCentre(card->node().siblingIndex()), kSlideSeconds).ease(Ease::OutBack);
    }
}

}  // namespace quillo
