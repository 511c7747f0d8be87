/*
 * Tests how templates, scene entries and live objects become objects in the world, and how a build
 * that would run away is cut short. The fixture works on a shared content folder of good files and
 * fails on any error line. The limit tests instead write small folders through Sandbox, then
 * compare the exact error text and the number of objects left in the world. In both, the log
 * capture is declared before the engine and content so that it sees what they log from the start.
 */
#include "platform/content/object_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/content/test_components.h"
#include "platform/log/log.h"
#include "support/scratch_dir.h"

namespace engine {
namespace {

using test::Leader;
using test::Mover;
using Hooks = std::vector<std::string>;
using Files = std::vector<std::pair<std::string, std::string>>;

// Members are initialized in the order declared, ahead of the constructor body, so squad is loaded
// before LoadProject runs. EXPECT is used there because ASSERT cannot return from a constructor.
class ObjectBuilderTest : public ::testing::Test {
 protected:
  ObjectBuilderTest() { EXPECT_TRUE(content.LoadProject()); }
  // Good content loads without a single error line.
  void TearDown() override { EXPECT_EQ(capture.Count(LogLevel::Error), 0u); }

  LogCapture capture;
  Engine engine;
  Content& content = test::AddContent(engine, EVAC_SOURCE_DIR "/tests/data/content-core");
  std::shared_ptr<const Template> squad = content.resources().LoadTemplate("Squad");
};

// Every reference the Squad template makes inside itself lands in the tree under root.
void ExpectOwnParts(GameObject* root) {
  auto* leader = root->GetComponent<Leader>();
  // A failure here ends only this helper; the calling test carries on.
  ASSERT_NE(leader, nullptr);
  Transform* second = root->transform()->Find("Second");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(leader->second.Get(), second->gameObject());
  EXPECT_EQ(leader->secondMover.Get(), second->GetComponent<Mover>());
  EXPECT_EQ(leader->firePoint.Get(), root->transform()->Find("Second/Muzzle"));
  // The reference back up to the root shows that remapping works from child to parent as well.
  EXPECT_EQ(second->GetComponent<Mover>()->leader.Get(), root);
}

TEST_F(ObjectBuilderTest, EachTemplateCopyPointsAtItsOwnPartsAndIsAwakeWhenInstantiateReturns) {
  ASSERT_NE(squad, nullptr);
  GameObject* a = Instantiate(squad.get(), {1, 0, 0});
  GameObject* b = Instantiate(squad.get(), {-1, 0, 0});
  for (GameObject* copy : {a, b}) {
    SCOPED_TRACE(copy->transform()->position().x);
    ExpectOwnParts(copy);
    const Leader* leader = copy->GetComponent<Leader>();
    // No engine step has run yet, so both hooks must have been called inside Instantiate.
    EXPECT_EQ(leader->hooks, (Hooks{"Awake", "OnEnable"}));
    // Matches the template's health of 7, which means fields are filled in before Awake runs.
    EXPECT_EQ(leader->healthAtAwake, 7);
    EXPECT_TRUE(leader->secondAtAwake);
    EXPECT_EQ(copy->tag(), "Enemy");
    EXPECT_EQ(copy->layer(), content.NameToLayer("Enemy"));
  }
  EXPECT_NE(a->GetComponent<Leader>()->second.Get(), b->GetComponent<Leader>()->second.Get());
  EXPECT_EQ(a->transform()->position(), (Vec3{1, 0, 0}));
  // The position given to the copy and the offsets below it add up: x is -1 + 1 + 0.5 = 0.5.
  EXPECT_EQ(b->transform()->Find("Second/Muzzle")->position(), (Vec3{-1 + 1 + 0.5f, 0.25f, 0}));
}

TEST_F(ObjectBuilderTest, FieldsTheContentLeavesOutKeepTheirDefaults) {
  const Leader* leader = Instantiate(squad.get(), {})->GetComponent<Leader>();
  EXPECT_EQ(leader->health, 7);
  // Compared exactly as a double. Floats near 3600 are about 0.00024 apart, so a value that passed
  // through one would not match.
  EXPECT_EQ(leader->seenAt, 3600.0166666666667);
  EXPECT_EQ(leader->tint, (Color{1, 0, 0, 1}));
  EXPECT_EQ(leader->waypoints, (std::vector<Vec2>{{1, 2}, {3, 4}}));
  EXPECT_EQ(leader->loot.amount, 3);
  EXPECT_EQ(leader->drop.path(), "Loot/Coin");
  EXPECT_NE(leader->drop.get(), nullptr);

  // The defaults start here. The loot record has its amount set and its item left out, so a record
  // is filled field by field, not replaced whole.
  EXPECT_EQ(leader->loot.item, "coin");
  EXPECT_EQ(leader->speed, 2.5f);
  EXPECT_EQ(leader->title, "grunt");
  EXPECT_TRUE(leader->armed);
  EXPECT_FALSE(leader->target);
  EXPECT_EQ(leader->second->GetComponent<Mover>()->speed, 2.5f);
}

TEST_F(ObjectBuilderTest, OverridesOnATemplateInstancePointOutsideItWhileItsOwnReferencesStayInside) {
  ASSERT_TRUE(engine.scenes().LoadNow("Playing"));
  GameObject* boss = GameObject::Find("Boss");
  ASSERT_NE(boss, nullptr);
  ExpectOwnParts(boss);
  const Leader* leader = boss->GetComponent<Leader>();
  EXPECT_EQ(boss->GetComponents<Leader>().size(), 1u);  // the entry changed the template's component
  EXPECT_EQ(leader->target.Get(), GameObject::Find("Player"));
  EXPECT_EQ(leader->health, 20);
  // 20 and not the template's 7: overrides are applied before Awake, not patched in afterwards.
  EXPECT_EQ(leader->healthAtAwake, 20);
  // The template's two waypoints remain, as an override changes only the fields it names.
  EXPECT_EQ(leader->waypoints.size(), 2u);
  EXPECT_EQ(boss->transform()->position(), (Vec3{5, 0, 0}));
}

TEST_F(ObjectBuilderTest, ACopyOfALiveObjectTakesItsStateAndRemapsOnlyReferencesInsideIt) {
  GameObject* outside = GameObject::Create("Outside");
  GameObject* original = Instantiate(squad.get(), {});
  Leader* leader = original->GetComponent<Leader>();
  // Not part of the copied tree, so the copy must keep pointing at this same object.
  leader->target = outside;
  leader->health = 42;
  leader->seenAt = 7200.0333333333333;
  leader->SetEnabled(false);
  leader->second->GetComponent<Mover>()->speed = 9.0f;

  GameObject* copy = Instantiate(original, {3, 0, 0});
  ASSERT_NE(copy, nullptr);
  ExpectOwnParts(copy);
  const Leader* copied = copy->GetComponent<Leader>();
  EXPECT_NE(copied, leader);
  EXPECT_EQ(copied->target.Get(), outside);
  EXPECT_EQ(copied->health, 42);
  EXPECT_EQ(copied->seenAt, 7200.0333333333333);
  EXPECT_FALSE(copied->enabled());
  // Awake runs on a disabled component but OnEnable does not. The list also shows that the copy
  // starts its own record of hooks, since the original's already held OnEnable.
  EXPECT_EQ(copied->hooks, Hooks{"Awake"});
  EXPECT_EQ(copied->waypoints, leader->waypoints);
  EXPECT_EQ(copied->drop.get(), leader->drop.get());
  EXPECT_EQ(copied->second->GetComponent<Mover>()->speed, 9.0f);
  EXPECT_EQ(copy->transform()->position(), (Vec3{3, 0, 0}));
  ExpectOwnParts(original);  // the original is untouched
}

// A content folder and a world of its own, for content that tries to run a build out of
// memory or stack.
struct Sandbox {
  // All members, content included, exist before this body writes the files, so they are read only
  // when Spawn or BuildScene asks for them. LoadProject is not called here.
  explicit Sandbox(const Files& files) {
    for (const auto& [path, text] : files) test::WriteContentFile(folder, path, text);
  }
  // Gives null when the template does not load; asset keeps it alive for the whole Instantiate
  // call.
  GameObject* Spawn(const std::string& templatePath) {
    std::shared_ptr<const Template> asset = content.resources().LoadTemplate(templatePath);
    return asset ? Instantiate(asset.get(), {}) : nullptr;
  }
  size_t Objects() const { return World::Current().objects().size(); }
  std::vector<std::string> Errors() const {
    std::vector<std::string> lines;
    for (const LogLine& line : capture.Lines()) {
      if (line.level == LogLevel::Error) lines.push_back(line.text);
    }
    return lines;
  }

  // folder is built from scratch, so scratch must be declared first; it is also destroyed last,
  // after the engine is gone.
  test_support::ScratchDir scratch;
  std::string folder = scratch / "content";
  LogCapture capture;
  Engine engine;
  Content& content = test::AddContent(engine, folder);
};

// T0 -> T1 -> ... -> T(count - 1), each naming the next from a children entry or, as game
// code does, from a hook.
Files TemplateChain(int count, bool throughHooks) {
  // The last file names a template that is not written: with count 20, T19 names T20. A caller
  // must pass more than the depth limit so that the build stops before it gets there.
  Files files;
  for (int i = 0; i < count; ++i) {
    std::string next = "T" + std::to_string(i + 1);
    files.push_back({"resources/T" + std::to_string(i) + ".json",
                     throughHooks ? R"({"components": [{"type": "Spawner", "fields": {"spawn": ")" + next + R"("}}]})"
                                  : R"({"children": [{"template": ")" + next + R"("}]})"});
  }
  return files;
}

// ChainText(3) gives "T0 -> T1 -> T2".
std::string ChainText(int count) {
  std::string text = "T0";
  for (int i = 1; i < count; ++i) text += " -> T" + std::to_string(i);
  return text;
}

TEST(ObjectBuilderLimitsTest, ATemplateAlreadyOnTheChainIsRefusedWithOneLineNamingTheChain) {
  struct Case {
    const char* name;
    Files files;
    std::string line;
    size_t objects;  // made by one copy of A
  };
  // In the second case A makes its root and B's, then B's first child is refused, which leaves 2
  // objects. B's second child adds no line of its own, because a build reports a cycle once. A
  // copy made by a hook has no children entry to blame, so its path is just "$".
  const Case cases[] = {
      {"a template with two children that name it",
       {{"resources/A.json", R"({"children": [{"template": "A"}, {"template": "A"}]})"}},
       "content: resources/A.json: $.children[0].template: template cycle A -> A",
       1},
      {"two templates that name each other",
       {{"resources/A.json", R"({"children": [{"template": "B"}]})"},
        {"resources/B.json", R"({"children": [{"template": "A"}, {"template": "A"}]})"}},
       "content: resources/B.json: $.children[0].template: template cycle A -> B -> A",
       2},
      {"a template whose hook copies it",
       {{"resources/A.json", R"({"components": [{"type": "Spawner", "fields": {"spawn": "A"}}]})"}},
       "content: resources/A.json: $: template cycle A -> A",
       1},
      {"a hook of A copying B, which names A",
       {{"resources/A.json", R"({"components": [{"type": "Spawner", "fields": {"spawn": "B"}}]})"},
        {"resources/B.json", R"({"children": [{"template": "A"}]})"}},
       "content: resources/B.json: $.children[0].template: template cycle A -> B -> A",
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sandbox sandbox(c.files);
    // The second copy shows the first build left nothing on the chain behind it.
    for (int copy = 1; copy <= 2; ++copy) EXPECT_NE(sandbox.Spawn("A"), nullptr);
    // Both copies of A stay in the same world, hence twice the count.
    EXPECT_EQ(sandbox.Objects(), 2 * c.objects);
    EXPECT_EQ(sandbox.Errors(), (std::vector<std::string>{c.line, c.line}));
  }
}

TEST(ObjectBuilderLimitsTest, TemplatesNestSixteenDeepAlsoThroughCopiesThatHooksMake) {
  // The limit is 16, so the chain below has 20 files, T0 to T19; T0 to T15 are built and T16 is
  // refused.
  const int deep = ObjectBuilder::kMaxTemplateDepth;
  for (bool throughHooks : {false, true}) {
    SCOPED_TRACE(throughHooks ? "copies made by hooks" : "children that name templates");
    Sandbox sandbox(TemplateChain(deep + 4, throughHooks));
    sandbox.Spawn("T0");
    EXPECT_EQ(sandbox.Objects(), static_cast<size_t>(deep));
    // A children entry is blamed in the file that holds it, T15; a copy made by a hook is blamed
    // on the refused template itself, T16.
    std::string at =
        throughHooks ? "content: resources/T16.json: $: " : "content: resources/T15.json: $.children[0].template: ";
    EXPECT_EQ(sandbox.Errors(),
              std::vector<std::string>{at + "templates nested more than 16 deep: " + ChainText(deep + 1)});
  }
}

// An object with count children, each the entry given.
std::string WithChildren(int count, const std::string& child) {
  // WithChildren(2, "{}") gives {"children": [{}, {}]}.
  std::string list;
  for (int i = 0; i < count; ++i) list += (i ? ", " : "") + child;
  return R"({"children": [)" + list + "]}";
}

TEST(ObjectBuilderLimitsTest, OneBuildMakesAtMostTheObjectBoundCountingCopiesThatHooksMake) {
  struct Case {
    const char* name;
    Files files;
    std::string line;
  };
  // Building goes depth first. In the first case each B makes 651 objects: with A, 15 of them
  // reach 9766, the next B and 8 of its Cs reach 9975, and one more C with 24 children makes
  // 10000, so its child 24 is refused. In the second, A's tree of 101 is finished before any hook
  // runs; 98 copies of 101 reach 9999 and the next B's root takes the last place.
  const Case cases[] = {
      {"templates of 25 templates of 25",
       {{"resources/A.json", WithChildren(25, R"({"template": "B"})")},
        {"resources/B.json", WithChildren(25, R"({"template": "C"})")},
        {"resources/C.json", WithChildren(25, "{}")}},
       "content: resources/C.json: $.children[24]: more than 10000 objects in one build; the rest are left out"},
      {"100 hooks that each copy 100",
       {{"resources/A.json", WithChildren(100, R"({"components": [{"type": "Spawner", "fields": {"spawn": "B"}}]})")},
        {"resources/B.json", WithChildren(100, "{}")}},
       "content: resources/B.json: $.children[0]: more than 10000 objects in one build; the rest are left out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sandbox sandbox(c.files);
    // Reaching the bound trims the tree but still returns its root.
    EXPECT_NE(sandbox.Spawn("A"), nullptr);
    EXPECT_EQ(sandbox.Objects(), static_cast<size_t>(ObjectBuilder::kMaxObjects));
    EXPECT_EQ(sandbox.Errors(), std::vector<std::string>{c.line});
  }
}

// levels objects, each the only child of the one before; the innermost is the entry given.
std::string Nested(int levels, const std::string& innermost) {
  // levels includes the innermost object, so Nested(3, "{}") wraps it only twice.
  std::string text;
  for (int i = 1; i < levels; ++i) text += R"({"children": [)";
  text += innermost;
  for (int i = 1; i < levels; ++i) text += "]}";
  return text;
}

// Ends at the children list, not at one entry, because the whole list below the limit is refused:
// ChildrenPath("$", 1) gives "$.children[0].children".
std::string ChildrenPath(const std::string& root, int levels) {
  std::string path = root;
  for (int i = 0; i < levels; ++i) path += ".children[0]";
  return path + ".children";
}

TEST(ObjectBuilderLimitsTest, DeepNestingIsRefusedWithOneLineAndTheRestOfTheSceneLoads) {
  struct Case {
    const char* name;
    std::string object;
    Files files;
    std::string line;
    size_t levels;  // objects of the deep tree that are built
  };
  const int deep = ObjectBuilder::kMaxObjectDepth;
  // The scene of 100 levels nests 201 brackets, which the reader's 256 allows, so the object limit
  // is what stops it. Its first object is level 1, hence 63 steps down to level 64. In the last
  // case the template's root takes the place of the entry at level 40, so only 24 steps remain
  // inside Deep.json.
  const Case cases[] = {
      {"11,000 levels, past what the JSON reader takes",
       Nested(11000, "{}"),
       {},
       "content: scenes/Main.json: nested deeper than 256 levels",
       0},
      {"100 levels in one file",
       Nested(100, "{}"),
       {},
       "content: scenes/Main.json: " + ChildrenPath("$.objects[0]", deep - 1) +
           ": objects nested more than 64 deep; the deeper ones are left out",
       static_cast<size_t>(deep)},
      {"40 levels whose innermost is a template of 40 more",
       Nested(40, R"({"template": "Deep"})"),
       {{"resources/Deep.json", Nested(40, "{}")}},
       "content: resources/Deep.json: " + ChildrenPath("$", deep - 40) +
           ": objects nested more than 64 deep; the deeper ones are left out",
       static_cast<size_t>(deep)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Files files = c.files;
    files.push_back({"scenes/Main.json", R"({"objects": [)" + c.object + R"(, {"name": "Witness"}]})"});
    Sandbox sandbox(files);
    // Called directly, not through the scene loader, to get at the result: false when the file is
    // refused as a whole, true when only its deeper objects are left out.
    bool built = sandbox.content.BuildScene("Main", sandbox.engine.scenes().activeSceneHandle());
    EXPECT_EQ(built, c.levels > 0);
    EXPECT_EQ(sandbox.Errors(), std::vector<std::string>{c.line});
    // The one added is the Witness.
    EXPECT_EQ(sandbox.Objects(), c.levels + (built ? 1 : 0));
    EXPECT_EQ(GameObject::Find("Witness") != nullptr, built);
  }
}

}  // namespace
}  // namespace engine
