/*
 * Exercises the container that creates objects and fills their pointers, the contexts that give
 * parts of a scene their own container, and a pool of reusable items. A bound type lists what it
 * needs in its inject method, and the container fills those fields, going on to whatever they need
 * in turn. Small types stand in for game classes, and identity is checked by comparing addresses.
 */
#include <gmock/gmock.h>

#include "engine/inject/context.h"
#include "engine/inject/pool.h"
#include "support/engine/engine_test.h"

namespace quillo::engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Side { Left, Right, Middle };

struct Egg;
// Needs an Egg, which needs a Hen in turn. The counter shows how often the container finished
// building one.
struct Hen {
    void inject(Injector& in) { in(egg); }
    void OnPostConstruct() { ++constructions; }
    Egg* egg = nullptr;
    int constructions = 0;
};
struct Egg {
    void inject(Injector& in) { in(hen); }
    Hen* hen = nullptr;
};
// Wallet and Table share the base Object, so both can be bound to that one type and told apart by
// name.
struct Wallet : Object {};
struct Table : Object {};
struct Piece {
    void inject(Injector& in) { in(table); }
    Table* table = nullptr;
};

TEST(Container, FillsCyclesOnce) {
    Container container;
    container.bind<Hen>().asSingleton();
    container.bind<Egg>().asSingleton();
    // The hen must be known to the container before her egg is filled in. Otherwise the egg's
    // request for a hen would start another one, without end.
    Hen& hen = container.get<Hen>();
    EXPECT_EQ(hen.egg->hen, &hen);
    EXPECT_EQ(container.get<Egg>().hen->constructions, 1);
}

TEST(Container, NamesPickBindingsAndPlainOnesMakeNewObjects) {
    Container container;
    container.bind<Object, Wallet>().named(Side::Left).named(Side::Right).asSingleton();
    container.bind<Object, Table>().named(Side::Middle);
    // Two names on one singleton binding lead to the same object, while Middle is no singleton and
    // gives a new one at each request. With named bindings alone, asking without a name finds
    // nothing.
    EXPECT_EQ(&container.get<Object>(Side::Left), &container.get<Object>(Side::Right));
    EXPECT_NE(&container.get<Object>(Side::Middle), &container.get<Object>(Side::Middle));
    EXPECT_EQ(container.find<Object>(), nullptr);
}

TEST(Container, AMissingBindingNamesWhoAskedForIt) {
    Container container;
    container.bind<Piece>();
    // Binding Piece without its Table is accepted. The error comes when a Piece is requested, and
    // names both the missing type and the one that needed it.
    EXPECT_THAT([&] { container.get<Piece>(); }, ThrowsMessage<std::logic_error>(HasSubstr("Table, for Piece")));
}

class ShopContext final : public Context {
    void mapBindings() override {
        // Only the first context binds the shared types, so a later one must find them through it.
        // The Table is bound in each context and stays private to it.
        if (isFirst()) {
            container.bind<Wallet>().asSingleton().crossContext();
            container.bind<Piece>().crossContext();
        }
        container.bind<Table>().asSingleton();
    }
};

struct TableView final : View {
    void inject(Injector& in) override { in(table); }
    Table* table = nullptr;
};

using Contexts = EngineTest;

TEST_F(Contexts, ShareOnlyCrossContextBindingsAndInjectTheirOwnViews) {
    registerComponent<TableView>("TableView");
    perRun<ContextRegistry>().add<ShopContext>("ShopContext");
    const std::string scene =
        R"({"ContextView": {"context": "ShopContext"}, "children": [{"name": "v", "TableView": {}}]})";
    Node& first = build(scene);
    Node& second = build(scene);
    Container& early = first.get<ContextView>()->context().container;
    Container& late = second.get<ContextView>()->context().container;

    // Handles rather than references, because the test must be able to see whether the objects die
    // with the first context.
    const Handle<Wallet> wallet = &early.get<Wallet>();
    const Handle<Table> earlyTable = &early.get<Table>();
    EXPECT_EQ(second.getInChildren<TableView>()->table, &late.get<Table>());
    // Piece is bound only by the first context, yet one made by the second gets the second's
    // Table.
    EXPECT_EQ(late.make<Piece>()->table, &late.get<Table>());
    EXPECT_NE(earlyTable, &late.get<Table>());

    first.destroy();
    frames();
    // The private Table goes with its context, but the Wallet lives on for the second one.
    EXPECT_FALSE(earlyTable);
    EXPECT_EQ(wallet, &late.get<Wallet>());
}

TEST(Pool, LendsFirstInFirstOutAndTakesEachItemBackOnce) {
    int made = 0;
    Pool<std::shared_ptr<int>> pool([&] { return std::make_shared<int>(++made); });
    pool.prefill(2);
    const auto one = pool.take();
    EXPECT_TRUE(pool.giveBack(one));
    // The item is already back, and the next call offers a pointer that the pool never lent. Both
    // must be refused, or one item could be lent twice.
    EXPECT_FALSE(pool.giveBack(one));
    EXPECT_FALSE(pool.giveBack(&made));
    // After the return the queue holds 2, then 1, and the third take finds it empty and makes 3.
    // The braces guarantee that the takes run from left to right.
    EXPECT_THAT((std::vector{*pool.take(), *pool.take(), *pool.take()}), testing::ElementsAre(2, 1, 3));
}

}  // namespace
}  // namespace quillo::engine
