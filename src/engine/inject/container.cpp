/*
 * Files bindings by type and name, and turns requests into objects. add only queues a binding, and
 * index files it later, here or in the shared container. resolve delegates to lookUp_, returns the
 * kept instance, or makes an object, stores it in owned_ and fills it.
 */
#include "engine/inject/container.h"

#include <stdexcept>

#include "engine/base/text.h"

namespace quillo::engine {

Binding& Binding::asSingleton() {
    singleton_ = true;
    return *this;
}

Binding& Binding::named(BindingName name) {
    names_.push_back(name);
    return *this;
}

Binding& Binding::crossContext() {
    shared_ = true;
    return *this;
}

Container::Container() = default;

Container::~Container() {
    clearLocal();
}

void Container::attachTo(Container& other) {
    other.index();
    shared_ = other.shared();
}

void Container::clearLocal() {
    // Moves waiting cross-context bindings to the shared container first, and puts the local ones
    // where the clear reaches them.
    index();
    bindings_.clear();
    while (!owned_.empty()) owned_.pop_back();
}

Binding& Container::add(const std::type_info& type) {
    Binding& binding = *unindexed_.emplace_back(std::make_shared<Binding>());
    binding.type_ = &type;
    return binding;
}

const std::shared_ptr<Container>& Container::shared() {
    if (!shared_) shared_ = std::make_shared<Container>();
    return shared_;
}

// A binding's names and scope are given after it is added, so it is filed only when something is looked up.
void Container::index() {
    for (const auto& binding : unindexed_) {
        Container& home = binding->shared_ ? *shared() : *this;
        // Without a name, a binding is filed under the default one, which is also what a request
        // without a name looks for.
        if (binding->names_.empty()) binding->names_.emplace_back();
        for (const BindingName& name : binding->names_)
            home.bindings_[{*binding->type_, name.type, name.value}] = binding;
    }
    unindexed_.clear();
}

Binding* Container::lookUp(const std::type_info& type, BindingName name) {
    index();
    const auto found = bindings_.find({type, name.type, name.value});
    // A local binding hides a shared one of the same type and name.
    if (found != bindings_.end()) return found->second.get();
    return shared_ ? shared_->lookUp(type, name) : nullptr;
}

Binding& Container::require(const std::type_info& type, BindingName name) {
    if (Binding* binding = lookUp(type, name)) return *binding;
    const std::string named = name.type == typeid(void) ? "" : " named " + std::to_string(name.value);
    throw std::logic_error("no binding for " + typeName(type) + named);
}

void* Container::resolve(Binding& binding) {
    if (binding.lookUp_) return binding.lookUp_(*this);
    if (binding.instance_) return binding.instance_;

    // A shared singleton is made, owned and filled by the shared container, so it can outlive this
    // one. Its collaborators are looked up there too, where local bindings are not seen.
    Container& home = binding.singleton_ && binding.shared_ && shared_ ? *shared_ : *this;
    std::shared_ptr<void> made = binding.make_(home);
    void* object = made.get();
    home.owned_.push_back(std::move(made));
    // Set before filling, so that a collaborator that asks for this singleton in turn gets it
    // instead of making another without end.
    if (binding.singleton_) binding.instance_ = object;
    // Each level adds its type as the error passes: if A needs B and B needs an unbound C, the
    // message reads "no binding for C, for B, for A". Clearing the instance makes the next request
    // start afresh.
    try {
        binding.fill_(object, home);
    } catch (const std::logic_error& error) {
        binding.instance_ = nullptr;
        throw std::logic_error(std::string(error.what()) + ", for " + typeName(*binding.type_));
    }
    return object;
}

std::shared_ptr<void> Container::create(Binding& binding) {
    if (binding.singleton_ || !binding.make_) {
        throw std::logic_error("the binding of " + typeName(*binding.type_) + " makes no new objects");
    }
    std::shared_ptr<void> object = binding.make_(*this);
    binding.fill_(object.get(), *this);
    return object;
}

}  // namespace quillo::engine
