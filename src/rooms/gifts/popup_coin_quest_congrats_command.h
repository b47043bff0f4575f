#pragma once

#include "core/popups/popup_command.h"

namespace quillo {

class DatabaseManager;

/// Pays the prize of the coin quest, and shows it in a gift box.
class PopupCoinQuestCongratsCommand final : public PopupCommand {
public:
    void inject(engine::Injector& injector);
    /// Calls back once the prize is paid.
    void Open(const engine::Callback& callback = {});

private:
    DatabaseManager* databaseManager = nullptr;
};

}  // namespace quillo
