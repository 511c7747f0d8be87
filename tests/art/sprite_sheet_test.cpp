// The committed sprite sheets against what the sprite loader and the game expect: frame
// lists that parse, frames inside their sheet and apart from each other, unique names,
// every animation with its frame count, gun muzzles inside the soldier's frames, enemy
// animation sets the game's loaders read whole, and committed files that match the generator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "art/sheet_files.h"
#include "platform/anim/anim_components.h"
#include "platform/anim/animation_set.h"
#include "platform/content/resources.h"
#include "platform/log/log.h"
#include "platform/render/sprite_sheet_loader.h"
#include "platform/render/texture_bank.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::ReadSvgSize;
using test_support::SheetFiles;

// An unopenable file yields an empty string, which then fails to parse as JSON and is caught by
// the caller's discarded check.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The JSON parser keeps the last of two equal keys, so frame names are collected as
// they are read; a document that does not parse comes back discarded.
json ParseCollectingFrameNames(const std::string& text, std::vector<std::string>& names) {
  // Remembers the latest top-level key, so the callback can tell frame names from the second-level
  // keys of other sections such as "points".
  std::string section;
  // Depth 1 is a key of the root object and depth 2 a key inside one of its sections. Keys within
  // a frame, such as "rect" and "pivot", lie deeper and are not collected.
  json::parser_callback_t collect = [&](int depth, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::key && depth == 1) section = parsed.get<std::string>();
    if (event == json::parse_event_t::key && depth == 2 && section == "frames")
      names.push_back(parsed.get<std::string>());
    // Returning true keeps the value in the result; false would drop it from the parsed document.
    return true;
  };
  // The last argument turns exceptions off, which is what makes bad text come back as a discarded
  // value.
  return json::parse(text, collect, false);
}

struct Rect {
  int x, y, w, h;
  // The comparisons are strict, so frames that merely share an edge do not overlap: with x 0 and
  // width 10 beside x 10, the test 10 < 0 + 10 is false.
  bool Overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// Takes each sheet list in turn, ties it to its SVG by the image name, then checks each frame
// against the SVG's size and against the frames already accepted. A failed ASSERT ends the whole
// test, since later checks would read values that are not there.
TEST(SpriteSheets, EveryFrameListParsesAndCutsInsideItsSvgWithoutOverlap) {
  const auto files = SheetFiles();
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    std::vector<std::string> names;
    const json sheet = ParseCollectingFrameNames(ReadText(file), names);
    ASSERT_FALSE(sheet.is_discarded());
    const std::string image = sheet.at("image").get<std::string>();
    // The list must be named after the image it cuts: an image "Guns" belongs in
    // "Guns.sheet.json".
    EXPECT_EQ(image + ".sheet.json", file.filename().string());
    EXPECT_EQ(sheet.at("pixelsPerUnit").get<int>(), 100);
    auto size = ReadSvgSize(test_support::ArtSourceDir() / (image + ".svg"));
    ASSERT_TRUE(size.has_value()) << "no sheet " << image << ".svg";

    // The set drops duplicates, so a smaller set than list means a name occurs twice. The parsed
    // object cannot show this, as it holds one entry per name.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a frame name repeats";
    std::vector<std::pair<std::string, Rect>> rects;
    for (const auto& [name, frame] : sheet.at("frames").items()) {
      const auto& r = frame.at("rect");
      Rect rect{r.at(0).get<int>(), r.at(1).get<int>(), r.at(2).get<int>(), r.at(3).get<int>()};
      // The right and bottom limits are inclusive: in a sheet 200 wide, a frame at x 150 with
      // width 50 ends at 200 and passes.
      EXPECT_TRUE(rect.w > 0 && rect.h > 0 && rect.x >= 0 && rect.y >= 0 && rect.x + rect.w <= size->width &&
                  rect.y + rect.h <= size->height)
          << name << " lies outside the " << size->width << "x" << size->height << " sheet";
      // Comparing with earlier frames only is enough to test each pair once.
      for (const auto& [other, placed] : rects) EXPECT_FALSE(rect.Overlaps(placed)) << name << " overlaps " << other;
      const auto& pivot = frame.at("pivot");
      // Pivots are fractions of the frame's size, not pixels, hence the range 0 to 1.
      for (int i = 0; i < 2; ++i) EXPECT_TRUE(pivot.at(i) >= 0.0 && pivot.at(i) <= 1.0) << name;
      rects.emplace_back(name, rect);
    }
  }
}

// A missing or malformed file gives a discarded value instead of an exception, so callers assert
// on is_discarded() before using at().
json LoadSheet(const std::string& name) {
  std::ifstream in(test_support::SpritesDir() / (name + ".sheet.json"));
  return json::parse(in, nullptr, false);
}

// Builds one flat list of sheet, animation and frame count, then checks that each animation has
// exactly that many numbered frames. Adding or removing a frame in the art means changing the
// count here too.
TEST(SpriteSheets, EveryAnimationHasItsFrames) {
  struct Animation {
    const char* sheet;
    const char* name;  // frames are name_0 .. name_{count-1}
    int count;
  };
  // Not const, because the enemies' animations are appended to it below.
  std::vector<Animation> wanted = {
      {"Soldier", "Idle", 4},
      {"Soldier", "Walk", 8},
      {"Soldier", "Shoot_Pistol", 3},
      {"Soldier", "Shoot_Rifle", 3},
      {"Soldier", "Shoot_Shotgun", 3},
      {"Soldier", "Shoot_Heavy", 3},
      {"Soldier", "Melee", 6},
      {"Soldier", "Hurt", 2},
      {"Soldier", "Dead", 6},
      {"Soldier", "Swap", 4},
      {"Pickups", "Coin", 6},
      {"Helicopter", "Fly", 4},
      {"Effects", "MuzzleFlash", 3},
      {"Effects", "Blood", 4},
      {"Effects", "Spark", 4},
      {"Effects", "Explosion", 8},
      {"EnemyEffects", "HitSplash", 4},
      {"EnemyEffects", "BloodPuddle", 2},
      {"EnemyEffects", "ToxicPuddle", 2},
      {"EnemyEffects", "IceShards", 4},
      {"EnemyEffects", "DeathPuff", 4},
      {"Fence", "Fence", 5},
      {"Girl", "Idle", 4},
      {"Girl", "Walk", 8},
      {"Girl", "Hurt", 2},
      {"Girl", "Dead", 6},
      {"WaveEffects", "DunGround", 6},
  };
  // Every enemy has these; a kind immune to poison or freezing has no frames for it, and the
  // bosses, too big for one texture, fight on a second sheet.
  struct Enemy {
    const char* sheet;
    std::vector<std::pair<const char*, int>> animations;
  };
  // Appended only for enemies that are not bosses. Bosses spell out all their animations, since
  // theirs are split over two sheets: the Warlord's "Idle" is on "Warlord" but its "Shock" and
  // "Dead" are on "WarlordFight".
  const std::vector<std::pair<const char*, int>> common = {{"Idle", 4},  {"Hurt", 2},  {"Stun", 4},
                                                           {"Spawn", 5}, {"Shock", 2}, {"Dead", 6}};
  const Enemy enemies[] = {
      {"Grunt", {{"Walk", 8}, {"Run", 6}, {"Attack", 6}, {"Frozen", 2}, {"Poison", 4}}},
      {"Runner", {{"Walk", 8}, {"Attack", 6}, {"Frozen", 2}, {"Poison", 4}}},
      {"Brute", {{"Walk", 8}, {"Attack", 6}, {"Frozen", 2}, {"Poison", 4}}},
      {"Bloater", {{"Walk", 8}, {"Attack", 6}, {"Frozen", 2}, {"Poison", 4}}},
      {"Hazmat", {{"Walk", 8}, {"Run", 6}, {"Attack", 6}, {"Frozen", 2}}},
      {"Gunner", {{"Walk", 8}, {"Run", 6}, {"Attack", 4}, {"Poison", 4}}},
      {"Warlord", {{"Idle", 4}, {"Walk", 6}, {"Hurt", 2}, {"Stun", 4}, {"Spawn", 5}, {"Frozen", 2}, {"Poison", 3}}},
      {"WarlordFight", {{"Attack", 5}, {"Shock", 2}, {"Dead", 6}}},
      {"Juggernaut",
       {{"Idle", 4}, {"Walk", 6}, {"Roar", 2}, {"Hurt", 2}, {"Stun", 4}, {"Spawn", 5}, {"Frozen", 2}, {"Poison", 3}}},
      {"JuggernautFight", {{"Attack", 6}, {"Shock", 2}, {"Dead", 6}}},
      {"Overlord",
       {{"Idle", 4}, {"Walk", 6}, {"Roar", 2}, {"Hurt", 2}, {"Stun", 4}, {"Spawn", 5}, {"Frozen", 2}, {"Poison", 3}}},
      {"OverlordFight", {{"Attack", 5}, {"Shoot", 4}, {"Shock", 2}, {"Dead", 6}}},
  };
  for (const Enemy& enemy : enemies) {
    const std::string sheet = enemy.sheet;
    // Matching by prefix catches both sheets of a boss, so "Overlord" and "OverlordFight" each
    // skip the common list. A new enemy whose name starts with one of these words would skip it as
    // well.
    const bool boss = sheet.starts_with("Warlord") || sheet.starts_with("Juggernaut") || sheet.starts_with("Overlord");
    for (const auto& [anim, count] : enemy.animations) wanted.push_back({enemy.sheet, anim, count});
    if (!boss) {
      for (const auto& [anim, count] : common) wanted.push_back({enemy.sheet, anim, count});
    }
  }
  for (const Animation& a : wanted) {
    const json sheet = LoadSheet(a.sheet);
    ASSERT_FALSE(sheet.is_discarded()) << a.sheet;
    const json& frames = sheet.at("frames");
    for (int i = 0; i < a.count; ++i) {
      EXPECT_TRUE(frames.contains(std::string(a.name) + "_" + std::to_string(i)))
          << a.sheet << "/" << a.name << "_" << i;
    }
    // The frame after the last must be absent, which makes the count exact: for "Walk" with 8,
    // Walk_0 to Walk_7 must exist and Walk_8 must not.
    EXPECT_FALSE(frames.contains(std::string(a.name) + "_" + std::to_string(a.count))) << a.sheet << "/" << a.name;
  }
}

// Frames that are shown singly are looked up by their full name, with no number added. Only
// presence is checked, so a sheet may hold further frames without failing here.
TEST(SpriteSheets, EveryStillFrameExists) {
  const std::map<std::string, std::vector<std::string>> wanted = {
      {"Guns", {"Pistol", "SMG", "AssaultRifle", "Shotgun", "DualPistols", "MachineGun", "SniperRifle", "Laser"}},
      {"Barrels", {"Wood_Intact", "Wood_Burst", "Explosive_Intact", "Explosive_Burst"}},
      {"Pickups", {"Health", "Ammo", "Grenade"}},
      {"Backgrounds",
       {"Far", "Mid", "Near", "Floor", "Factory_Far", "Factory_Mid", "Factory_Near", "Harbour_Far", "Harbour_Mid",
        "Harbour_Near"}},
      {"Effects", {"Tracer", "Shell", "Grenade", "Rocket"}},
      {"EnemyEffects", {"Canister"}},
      {"UI", {"Button_Shoot",  "Button_Melee",   "Button_Grenade",  "Button_Rocket",  "Button_NextGun",
              "Button_Pause",  "Button_SoundOn", "Button_SoundOff", "Button_MusicOn", "Button_MusicOff",
              "Joystick_Base", "Joystick_Knob",  "Panel",           "Star_Empty",     "Star_Full",
              "Coin",          "Ammo",           "Pointer",         "Bar_Frame",      "Bar_Fill"}},
  };
  for (const auto& [name, frames] : wanted) {
    const json sheet = LoadSheet(name);
    ASSERT_FALSE(sheet.is_discarded()) << name;
    for (const std::string& frame : frames) EXPECT_TRUE(sheet.at("frames").contains(frame)) << name << "/" << frame;
  }
}

// Compares each muzzle point with the first frame of the matching shooting animation. Points are
// in world units measured from the pivot, while rects are in pixels and pivots are fractions, so
// everything is brought to units first.
TEST(SpriteSheets, EachGunMuzzleLiesInsideItsShootingFrame) {
  const json soldier = LoadSheet("Soldier");
  ASSERT_FALSE(soldier.is_discarded());
  const double ppu = soldier.at("pixelsPerUnit").get<double>();
  for (const char* kind : {"Pistol", "Rifle", "Shotgun", "Heavy"}) {
    SCOPED_TRACE(kind);
    const json& muzzle = soldier.at("points").at(std::string("Muzzle_") + kind);
    const json& frame = soldier.at("frames").at(std::string("Shoot_") + kind + "_0");
    // Pixels over pixels per unit: at 100 per unit, a frame 150 pixels wide is 1.5 units.
    const double w = frame["rect"][2].get<double>() / ppu, h = frame["rect"][3].get<double>() / ppu;
    // Distance from the frame's low edges to its pivot. For a width of 1.5 and a pivot of 0.4, px
    // is 0.6, so a muzzle's x may run from -0.6 to 0.9.
    const double px = frame["pivot"][0].get<double>() * w, py = frame["pivot"][1].get<double>() * h;
    const double x = muzzle.at(0).get<double>(), y = muzzle.at(1).get<double>();
    EXPECT_GT(x, 0.2) << "the muzzle sits in front of the body";
    EXPECT_TRUE(x >= -px && x <= w - px && y >= -py && y <= h - py) << x << ", " << y;
  }
}

// Each enemy kind's set as the game reads it, with the committed sheets: every frame it names
// exists, "Die" (whose length times the body's removal) is the dead state's clip and holds its
// last frame, the attack calls the operations the enemy code registers, at times inside the
// clip, and the points the code places things at are there.
TEST(EnemyAnimationSets, NameOnlyFramesThatExistAndCarryTheDieClipEventsAndPoints) {
  // What one enemy's set must provide: the event functions of its attack clip and the name of the
  // point that attack uses.
  struct Kind {
    const char* name;
    std::vector<std::string> attackCalls;  // in time order
    const char* point;                     // where its attack lands, fires or lets go
  };
  const std::vector<std::string> melee = {"AnimMeleeAttackStart", "AnimMeleeAttackEnd"};
  const Kind kinds[] = {{"Grunt", melee, "Strike"},
                        {"Runner", melee, "Strike"},
                        {"Brute", melee, "Strike"},
                        {"Bloater", melee, "Strike"},
                        {"Warlord", melee, "Strike"},
                        {"Juggernaut", {"AnimMeleeAttackStart", "AnimSlam", "AnimMeleeAttackEnd"}, "Strike"},
                        {"Overlord", melee, "Strike"},
                        {"Gunner", {"AnimRangeAttack"}, "Muzzle"},
                        {"Hazmat", {"AnimThrowAttack"}, "Throw"}};
  Log::SetEchoToStderr(false);  // no baked images here: each sheet warns of its placeholder
  Resources resources(EVAC_SOURCE_DIR "/content");
  TextureBank textures;
  // Animation sets refer to sprites, so the sheet loader and the animation asset types are
  // registered before the first Load.
  SpriteSheetLoader::Install(resources, textures);
  RegisterAnimAssets(resources);
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    LogCapture log;
    const auto set = resources.Load<AnimationSet>(std::string("Enemies/") + kind.name);
    ASSERT_NE(set, nullptr);
    // The capture is new for each kind, so an error is reported under the kind whose load caused
    // it. Placeholder warnings do not count, as only the Error level is checked.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "a missing frame, an unknown key or a bad condition";
    for (const AnimationSet::Clip& clip : set->clips) {
      EXPECT_FALSE(clip.frames.empty()) << clip.name;
      for (const AssetRef<Sprite>& frame : clip.frames) EXPECT_NE(frame.get(), nullptr) << clip.name;
    }
    const int die = set->FindClip("Die");
    // The index is used to subscript clips below, so a missing clip has to stop the test here.
    ASSERT_NE(die, AnimationSet::kNone);
    EXPECT_FALSE(set->clips[static_cast<size_t>(die)].loop);
    // Compares addresses: the dead state must play this very clip in the set, not another one with
    // the same content.
    EXPECT_EQ(set->ClipOf(set->FindState("Dead")), &set->clips[static_cast<size_t>(die)]);
    const AnimationSet::Clip* attack = set->ClipOf(set->FindState("Attack"));
    ASSERT_NE(attack, nullptr);
    std::vector<std::string> calls;
    for (const AnimationSet::Event& event : attack->events) {
      calls.push_back(event.function);
      // Strictly less, so an event placed exactly at the clip's end fails.
      EXPECT_LT(event.time, attack->length) << event.function;
    }
    // Vector equality checks order and repeats too: the Juggernaut's "AnimSlam" must come between
    // the start and the end of its attack.
    EXPECT_EQ(calls, kind.attackCalls);
    EXPECT_TRUE(set->points.contains("HealthBar"));
    // An ASSERT because at() on the next line would throw for a point that is absent.
    ASSERT_TRUE(set->points.contains(kind.point));
    EXPECT_LT(set->points.at(kind.point).x, 0.0f) << "enemies face -x: their attack reaches that way";
  }
  Log::SetEchoToStderr(true);
}

// Runs the art generator in its checking mode and expects exit status 0. Machines without Python
// at this path skip the test instead of failing it.
TEST(SpriteSheets, CommittedFilesMatchTheGenerator) {
  const fs::path python = "/usr/bin/python3";
  if (!fs::exists(python)) GTEST_SKIP() << "no " << python;
  const std::string command =
      python.string() + " " + (fs::path(EVAC_SOURCE_DIR) / "tools/art/make_art.py").string() + " --check";
  // The failure message cuts the last 8 characters, the length of " --check", leaving the command
  // that rewrites the files.
  EXPECT_EQ(std::system(command.c_str()), 0) << "regenerate with: " << command.substr(0, command.size() - 8);
}

}  // namespace
}  // namespace engine
