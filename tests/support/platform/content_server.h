#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/bundle.h"
#include "support/platform/loopback_server.h"

namespace quillo {

/// A loopback server that serves bundles as the content address does.
class ContentServer : public LoopbackServer {
public:
    struct Bundle {
        platform::BundleFiles files;
        std::vector<std::string> dependencies;
    };

    /// Serves the bundles, a manifest that lists them, and its version file.
    void publish(int version, const std::map<std::string, Bundle>& bundles);

    /// The bytes last published under a name, such as "AssetBundles".
    const std::string& published(const std::string& name) const { return contents.at(name); }

    /// Answers for one name differently from now on.
    void replace(const std::string& name, Reply answer) { reply("/Pondavel/" + name, std::move(answer)); }

    /// The names asked for since the last call, sorted.
    std::vector<std::string> takeDownloads();

private:
    std::map<std::string, std::string> contents;
};

}  // namespace quillo
