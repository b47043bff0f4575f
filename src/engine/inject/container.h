#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace quillo::engine {

class Container;
class Injector;

/// The optional name of a binding: a value of any enum.
struct BindingName {
    BindingName() = default;
    template <class Enum>
        requires std::is_enum_v<Enum>
    BindingName(Enum name) : type(typeid(Enum)), value(static_cast<int>(name)) {}

    std::type_index type = typeid(void);
    int value = 0;
};

/// How one type is supplied. Unless it is made a singleton, each request makes a new object.
class Binding {
public:
    Binding& asSingleton();
    /// May be given several times; the binding then answers to each name, and no longer to none.
    Binding& named(BindingName name);
    /// Shares the binding with every container attached to this one. A shared singleton outlives scenes, so it may
    /// only ask for other shared bindings.
    Binding& crossContext();

private:
    friend class Container;

    const std::type_info* type_ = nullptr;
    std::vector<BindingName> names_;
    std::function<std::shared_ptr<void>(Container&)> make_;
    void (*fill_)(void*, Container&) = nullptr;
    std::function<void*(Container&)> lookUp_;
    void* instance_ = nullptr;
    bool singleton_ = false;
    bool shared_ = false;
};

/// Binds types to the objects that serve them, and fills the collaborators of what it makes.
///
/// A class takes part by having `void inject(engine::Injector&)`, and may have `OnPostConstruct()`, which runs after
/// it. Both must be public. In a cycle, a collaborator exists but may not be filled yet. Destructors must not use
/// collaborators. A missing binding throws std::logic_error, naming the type.
class Container {
public:
    Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    /// Binds `Type` to `Class`. A later binding of the same type and name replaces an earlier one.
    template <class Type, class Class = Type>
    Binding& bind() {
        Binding& binding = add(typeid(Type));
        binding.make_ = [](Container&) -> std::shared_ptr<void> {
            return std::shared_ptr<Type>(std::make_shared<Class>());
        };
        binding.fill_ = [](void* object, Container& container) {
            container.fill(*static_cast<Class*>(static_cast<Type*>(object)));
        };
        return binding;
    }
    /// Binds `Type` to what `factory` makes, for a class that needs more than its collaborators to be built. The
    /// factory is handed the container that asks, also for a cross-context binding, and is filled by it.
    template <class Type>
    Binding& bindFactory(std::function<std::shared_ptr<Type>(Container&)> factory) {
        Binding& binding = add(typeid(Type));
        binding.make_ = [factory = std::move(factory)](Container& container) -> std::shared_ptr<void> {
            return factory(container);
        };
        binding.fill_ = [](void* object, Container& container) { container.fill(*static_cast<Type*>(object)); };
        return binding;
    }
    /// Binds to an object that someone else owns and fills.
    template <class Type>
    Binding& bindInstance(Type& instance) {
        Binding& binding = add(typeid(Type));
        binding.lookUp_ = [object = &instance](Container&) { return object; };
        return binding;
    }
    /// Answers requests for `Interface` with whatever is bound to `Class`.
    template <class Interface, class Class>
    Binding& alias(BindingName className = {}) {
        Binding& binding = add(typeid(Interface));
        binding.lookUp_ = [className](Container& container) {
            return static_cast<Interface*>(&container.get<Class>(className));
        };
        return binding;
    }
    /// Answers requests for `Type` with a member of whatever is bound to `Owner`.
    template <class Type, class Owner>
    Binding& bindMember(Type Owner::* member) {
        Binding& binding = add(typeid(Type));
        binding.lookUp_ = [member](Container& container) { return &(container.get<Owner>().*member); };
        return binding;
    }

    /// Makes the other container's cross-context bindings visible here. They live as long as any container has them.
    void attachTo(Container& other);
    /// Destroys the bindings that are not shared, and their objects.
    void clearLocal();

    /// The bound object. A new one that this makes is kept for as long as the container.
    template <class Type>
    Type& get(BindingName name = {}) {
        return *static_cast<Type*>(resolve(require(typeid(Type), name)));
    }
    template <class Type>
    Type* find(BindingName name = {}) {
        Binding* binding = lookUp(typeid(Type), name);
        return binding ? static_cast<Type*>(resolve(*binding)) : nullptr;
    }
    /// A new object of a binding that is no singleton, for the caller to own.
    template <class Type>
    std::shared_ptr<Type> make(BindingName name = {}) {
        return std::static_pointer_cast<Type>(create(require(typeid(Type), name)));
    }

    /// Fills an object that was made elsewhere.
    template <class Class>
    void fill(Class& object);

private:
    using Key = std::tuple<std::type_index, std::type_index, int>;

    Binding& add(const std::type_info& type);
    Binding* lookUp(const std::type_info& type, BindingName name);
    Binding& require(const std::type_info& type, BindingName name);
    void* resolve(Binding& binding);
    std::shared_ptr<void> create(Binding& binding);
    void index();
    const std::shared_ptr<Container>& shared();

    std::vector<std::shared_ptr<Binding>> unindexed_;
    std::map<Key, std::shared_ptr<Binding>> bindings_;
    std::shared_ptr<Container> shared_;
    std::vector<std::shared_ptr<void>> owned_;
};

/// Hands a class its collaborators: `void inject(engine::Injector& in) { in(grid); in(brush, BoosterType::BRUSH); }`.
class Injector {
public:
    explicit Injector(Container& container) : container_(container) {}

    template <class Type>
    void operator()(Type*& field, BindingName name = {}) {
        field = &container_.get<Type>(name);
    }
    /// Leaves the field null where there is no binding.
    template <class Type>
    void optional(Type*& field, BindingName name = {}) {
        field = container_.find<Type>(name);
    }
    /// For pools and factories, which ask for objects later.
    Container& container() const { return container_; }

private:
    Container& container_;
};

template <class Class>
void Container::fill(Class& object) {
    Injector injector(*this);
    if constexpr (requires { object.inject(injector); }) object.inject(injector);
    if constexpr (requires { object.OnPostConstruct(); }) object.OnPostConstruct();
}

}  // namespace quillo::engine
