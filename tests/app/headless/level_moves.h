#pragma once
// Moves of the stick and the hands that play a level the way a player does, as the
// autopilot (tools/levels/autopilot.py) made them, and the input script they make. A run
// replays exactly from its seed, so the same moves win the same way; when a level or the
// game's rules change, run the autopilot again and paste its moves here.
#include <string>
#include <vector>

#include "support/scripted_app_run.h"

namespace evacapp::test {

using engine::test_support::ScriptLine;

// What the hands do during a move besides the stick: nothing, tap fire as fast as the
// pistol takes it, or throw one grenade (key G) or call one rocket strike (key H) and then fire.
enum class Hand { None, Fire, Grenade, Rocket };

inline const char* KeyOf(Hand hand) { return hand == Hand::Grenade ? "G" : hand == Hand::Rocket ? "H" : nullptr; }

struct Move {
  int frames;
  int dx, dy;  // the stick, held for the whole move
  Hand hand;
};

constexpr int kBegin = 30;      // the mission panel's start button
constexpr int kFirstMove = 40;  // the hands take over once the panel has gone

// The moves as an input script, the way the autopilot plays them. before: the frames the
// run spent before the level scene's first frame (0 for a run opened with --play).
inline std::string ScriptOf(const std::vector<Move>& moves, int before = 0) {
  std::string script = ScriptLine(before + kBegin, "\"call\": \"MenuManager.BeginGame\"");
  int frame = before + kFirstMove;
  for (const Move& move : moves) {
    script += ScriptLine(frame, "\"axis\": \"Horizontal\", \"value\": " + std::to_string(move.dx));
    script += ScriptLine(frame, "\"axis\": \"Vertical\", \"value\": " + std::to_string(move.dy));
    const char* key = KeyOf(move.hand);
    if (key) {
      script += ScriptLine(frame, std::string("\"key\": \"") + key + "\", \"state\": \"down\"");
      script += ScriptLine(frame + 1, std::string("\"key\": \"") + key + "\", \"state\": \"up\"");
    }
    if (move.hand != Hand::None) {
      for (int tap = frame + (key ? 2 : 0); tap < frame + move.frames - 1; tap += 8) {
        script += ScriptLine(tap, "\"button\": \"Shoot\", \"state\": \"down\"");
        script += ScriptLine(tap + 1, "\"button\": \"Shoot\", \"state\": \"up\"");
      }
    }
    frame += move.frames;
  }
  script += ScriptLine(frame, "\"axis\": \"Horizontal\", \"value\": 0");
  script += ScriptLine(frame, "\"axis\": \"Vertical\", \"value\": 0");
  return script;
}

/// The frame after the last move.
inline int EndOf(const std::vector<Move>& moves, int before = 0) {
  int frame = before + kFirstMove;
  for (const Move& move : moves) frame += move.frames;
  return frame;
}

// Level 1, the walk to the helicopter among Grunts.
inline const std::vector<Move> kNormalWin = {
    {30, 1, 0, Hand::None},  {30, 1, -1, Hand::None}, {30, 1, 1, Hand::None},  {30, 1, -1, Hand::None},
    {30, 0, 1, Hand::None},  {90, 0, 0, Hand::Fire},  {20, 1, -1, Hand::None}, {30, 1, 1, Hand::None},
    {30, 1, -1, Hand::None}, {15, -1, 0, Hand::None}, {21, 0, 1, Hand::None},  {2, 1, 0, Hand::None},
    {90, 0, 0, Hand::Fire},  {30, 1, 0, Hand::None},  {15, -1, 0, Hand::None}, {2, 1, 0, Hand::None},
    {90, 0, 0, Hand::Fire},  {330, 1, 0, Hand::None}, {15, -1, 0, Hand::None}, {7, 0, -1, Hand::None},
    {2, 1, 0, Hand::None},   {90, 0, 0, Hand::Fire},  {30, 1, 1, Hand::None},  {15, -1, 0, Hand::None},
    {17, 0, -1, Hand::None}, {2, 1, 0, Hand::None},   {90, 0, 0, Hand::Fire},  {5, 0, -1, Hand::None},
    {60, 0, 0, Hand::Fire},  {30, 1, 1, Hand::None},  {30, 1, -1, Hand::None}, {30, 1, 1, Hand::None},
    {30, 1, -1, Hand::None}, {30, 1, 1, Hand::None},  {30, 1, -1, Hand::None}, {60, -1, 0, Hand::None},
    {26, 0, 1, Hand::None},  {90, 0, 0, Hand::Fire},  {12, 0, -1, Hand::None}, {90, 0, 0, Hand::Fire},
    {30, 1, 1, Hand::None},  {30, 1, -1, Hand::None}, {30, 1, 1, Hand::None},  {30, 1, -1, Hand::None},
    {30, 1, 1, Hand::None},  {30, 1, -1, Hand::None}, {30, 1, 1, Hand::None},  {30, 1, -1, Hand::None},
    {30, 1, 1, Hand::None},  {30, 1, -1, Hand::None}, {30, 1, 1, Hand::None},  {16, 0, -1, Hand::None},
    {30, 1, 1, Hand::None},  {30, 1, -1, Hand::None}, {15, 0, 1, Hand::None},  {90, 0, 0, Hand::Fire},
    {2, -1, 0, Hand::None},  {90, 0, 0, Hand::Fire},  {30, 1, 1, Hand::None},  {20, 0, -1, Hand::None},
    {90, 0, 0, Hand::Fire},  {2, -1, 0, Hand::None},  {90, 0, 0, Hand::Fire},  {30, 1, 1, Hand::None},
    {30, 1, -1, Hand::None},
};

}  // namespace evacapp::test
