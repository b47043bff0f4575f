/*
 * Clears a piece for a match that contains it and compares pieces by colour.
 */
#include "board/elements/element_matchable_abstract.h"

#include "board/element_matches.h"

namespace quillo {

bool ElementMatchableAbstract::onHit(const HitSender& sender) {
    const ElementMatches* matches = sender.matches;
    if (!matches || !matches->Contains(this)) return ElementAbstract::onHit(sender);

    // The pieces of any larger match merge into its booster instead.
    const bool isLine = matches->Shape == MatchShape::VERTICAL || matches->Shape == MatchShape::HORIZONTAL;
    // A line of at most MATCH_3 pieces clears visibly; longer lines and other shapes clear without
    // a word to the view from here.
    clear(isLine && matches->size() <= MATCH_3);
    return true;
}

bool ElementColorableAbstract::Matches(IElement& pattern) {
    const IElementColorable* colored = pattern.asColorable();
    // The type is not compared, so two kinds of one colour can match.
    return colored && colored->Color() == Color() && pattern.asMatchable();
}

void ElementColorableAbstract::onInstantiated() {
    ElementMatchableAbstract::onInstantiated();
    // The object is reused, so the colour of its last life has to go.
    SetColor(ElementColor::NONE);
}

ElementData ElementColorableAbstract::toElementData() const {
    ElementData data = ElementMatchableAbstract::toElementData();
    data.color = static_cast<int>(Color());
    return data;
}

}  // namespace quillo
