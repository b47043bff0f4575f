/*
 * Builds a card from its prefab, fills in the texts and reports once which button closed it. Both
 * buttons go through close(), which destroys the card's node and then calls back. The translator
 * is kept per run and looked up for each text as a card is filled, so a new one leaves the texts
 * of cards already showing as they are.
 */
#include "platform/stand_in_card.h"

#include "engine/resources/fields.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace quillo::platform {
namespace {

struct Translation {
    StandInCard::Translator translator;
};

std::string translated(const std::string& text) {
    const auto& translator = engine::perRun<Translation>().translator;
    // An empty text, such as the missing `confirm` of a card with one button, never reaches the
    // translator.
    return translator && !text.empty() ? translator(text) : text;
}

}  // namespace

StandInCard& StandInCard::show(const Content& content) {
    StandInCard& card = *engine::instantiate("prefab/stand-in-card").get<StandInCard>();
    card.icon->setSprite(engine::resources().sprite(content.icon));
    card.title->setText(translated(content.title));
    card.text->setText(translated(content.text));
    card.setDetail(content.detail);
    card.confirmLabel->setText(translated(content.confirm));
    // The label's parent is switched off rather than the label alone, so no empty button is left
    // behind.
    card.confirmLabel->node().parent()->setActive(!content.confirm.empty());
    card.cancelLabel->setText(translated(content.cancel));
    return card;
}

StandInCard& StandInCard::show(const Content& content, const engine::Object& owner, Callback onClosed) {
    StandInCard& card = show(content);
    if (onClosed) card.onClosed = engine::guarded(owner, std::move(onClosed));
    return card;
}

void StandInCard::setTranslator(Translator translator) {
    engine::perRun<Translation>().translator = std::move(translator);
}

void StandInCard::describe(engine::Fields& fields) {
    fields.required("icon", icon);
    fields.required("title", title);
    fields.required("text", text);
    fields.required("detail", detail);
    fields.required("confirmLabel", confirmLabel);
    fields.required("cancelLabel", cancelLabel);
    fields.handler("OnConfirm", this, &StandInCard::OnConfirm);
    fields.handler("OnDismiss", this, &StandInCard::OnDismiss);
}

void StandInCard::setDetail(const std::string& value) {
    detail->setText(value);
    detail->node().setActive(!value.empty());
}

void StandInCard::close(bool confirmed) {
    node().destroy();
    // Taking the callback out of the member means that a second close() reports nothing, and the
    // local copy keeps it alive while it runs.
    if (const Callback callback = std::exchange(onClosed, nullptr)) callback(confirmed);
}

}  // namespace quillo::platform
