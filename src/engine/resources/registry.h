#pragma once

#include <map>
#include <memory>
#include <string>

namespace quillo::engine {

class Component;
class Context;

/// The classes derived from `Base` that templates can name.
template <class Base>
class Registry {
public:
    template <class Class>
    void add(std::string name) {
        makers_[std::move(name)] = []() -> std::unique_ptr<Base> { return std::unique_ptr<Base>(new Class()); };
    }
    /// None for an unknown name.
    std::unique_ptr<Base> make(const std::string& name) const {
        const auto found = makers_.find(name);
        return found == makers_.end() ? nullptr : found->second();
    }

private:
    std::map<std::string, std::unique_ptr<Base> (*)()> makers_;
};

/// The run's registries are `perRun<ComponentRegistry>()` and `perRun<ContextRegistry>()`.
using ComponentRegistry = Registry<Component>;
using ContextRegistry = Registry<Context>;

/// Every Engine does this for itself.
void registerEngineComponents(ComponentRegistry& registry);

}  // namespace quillo::engine
