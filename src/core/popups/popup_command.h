#pragma once

#include "core/observation_subject.h"
#include "core/popups/popup_type.h"
#include "core/popups/popup_view.h"

namespace quillo {

/// Opens popups by kind. It is a subject so that the commands derived from it can announce purchases.
class PopupCommand : public ObservationSubject {
public:
    void inject(engine::Injector& injector);

    /// Makes a popup and puts it on the stack, for a caller that fills it in before showing it. None, with an error in
    /// the log, if the template is missing or broken or its root has no T.
    template <class T = PopupView>
    T* Create(PopupType popupType) {
        return static_cast<T*>(create(popupType, [](PopupView* popup) { return dynamic_cast<T*>(popup) != nullptr; }));
    }

    /// Makes a popup and shows it through PopupView::ShowOnOpen, which is handed the argument.
    template <class T = PopupView>
    T* Open(PopupType popupType, const PopupArgument& argument, engine::Callback onShown = {}) {
        T* popup = Create<T>(popupType);
        if (popup) static_cast<PopupView*>(popup)->ShowOnOpen(*player, argument, std::move(onShown));
        return popup;
    }

    template <class T = PopupView>
    T* Open(PopupType popupType, engine::Callback onShown = {}) {
        return Open<T>(popupType, PopupArgument{}, std::move(onShown));
    }

    /// The node tagged "MainCanvas", if the scene has one.
    static engine::Node* GetPopupParent();

protected:
    Player* player = nullptr;
    PopupStack* popups = nullptr;

private:
    PopupView* create(PopupType popupType, bool (*isWanted)(PopupView*));
};

/// Closes the top popup, or all of them.
class PopupDismissCommand {
public:
    void inject(engine::Injector& injector);
    void Execute(bool dismissAll);

private:
    PopupStack* popups = nullptr;
};

}  // namespace quillo
