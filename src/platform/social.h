#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/http.h"

namespace quillo::platform {

/// An invitation or a gift, as the player is asked to send it.
struct AppRequest {
    std::string message;
    std::vector<std::string> recipients;  ///< empty when the player chooses them
    std::string filter;
    std::string data;
    std::string title;

    bool operator==(const AppRequest&) const = default;
};

/// Stands in for a phone's Facebook client. Graph queries go to the configured address with the configured token;
/// the login and request dialogs are cards that say what they are.
class Social {
public:
    /// Gets the reason when the login failed, and an empty text when it succeeded or was cancelled.
    using LoginCallback = std::function<void(const std::string& error)>;

    bool isInitialized() const { return initialized; }

    /// Calls `onComplete` before it returns.
    void initialize(const std::function<void()>& onComplete = {});
    void activateApp();

    bool isLoggedIn() const { return loggedIn; }
    const std::vector<std::string>& grantedPermissions() const { return permissions; }

    /// Shows the login card, and calls back when it closes unless `owner` has gone.
    void logIn(std::vector<std::string> readPermissions, const engine::Object& owner, LoginCallback callback);
    void logOut();

    /// The request for a graph path such as "/me". While logged out it has no address, and so fails.
    HttpRequest graphRequest(const std::string& path, HttpMethod method = HttpMethod::Get) const;

    /// Shows the request card. Nothing is sent.
    void appRequest(AppRequest request);

    /// The requests shown in this run, oldest first.
    const std::vector<AppRequest>& appRequests() const { return shownRequests; }

private:
    bool initialized = false;
    bool loggedIn = false;
    std::vector<std::string> permissions;
    std::vector<AppRequest> shownRequests;
};

/// The running platform's social client.
Social& social();

}  // namespace quillo::platform
